/*
 * Does the arithmetic of the hour grid: it cuts a range into pieces by calendar day and turns the
 * clock hours of a piece into pixels. splitByDay() yields the pieces, and HourScale::spanOf()
 * clips one to the shown hours and measures it. hourAt() goes the other way, from a height to an
 * hour.
 */
#include "calendarlib/calendarmobile/views/HourScale.h"

#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace kestrin::calendarlib {

double clockHours(LocalDateTime time)
{
    constexpr double MINUTES_BY_HOUR = 60;
    const int minutes = time.timeOfDay() / DateArithmetic::MS_BY_MINUTES;
    return minutes / MINUTES_BY_HOUR;
}

std::vector<DayPiece> splitByDay(const DateRangeMobile& range)
{
    std::vector<DayPiece> pieces;
    // A range from 22:00 to 02:00 gives 22 to 24 on the first day and 0 to 2 on the next.
    DayPiece piece{range.start().startOfDay(), clockHours(range.start()), HOURS_BY_DAY};
    LocalDateTime nextDay = piece.day.startOfDay(1);
    for (; nextDay < range.end(); nextDay = nextDay.startOfDay(1)) {
        pieces.push_back(piece);
        piece = {nextDay, 0, HOURS_BY_DAY};
    }
    // A range that ends exactly at midnight skips this, so its last piece keeps 24.
    if (range.end() < nextDay) {
        // When the clocks go back, an end can show an earlier time than its start.
        piece.to = std::max(piece.from, clockHours(range.end()));
    }
    pieces.push_back(piece);
    return pieces;
}

// The last initializer calls hourCount(), so both hours must stay declared before
// _preferredHeight.
HourScale::HourScale(int startHour, int endHour, double hourHeight)
    : _startHour(startHour),
      _endHour(endHour),
      _rowHeight(std::floor(hourHeight)),
      _preferredHeight(hourHeight * hourCount())
{
}

int HourScale::hourAt(double y) const
{
    return _startHour + std::clamp(toInt(y / _rowHeight), 0, hourCount() - 1);
}

std::optional<VerticalSpan> HourScale::spanOf(const DayPiece& piece) const
{
    // With hours 8 to 18 shown and rows of 40 pixels, a piece from 6 to 9.5 gives top 0 and height
    // 60.
    const bool endsAbove = piece.from < _startHour && piece.to <= _startHour;
    if (endsAbove || piece.from >= _endHour) {
        return std::nullopt;
    }
    const double top = yOf(std::max<double>(piece.from, _startHour));
    return VerticalSpan{top, yOf(std::min<double>(piece.to, _endHour)) - top};
}

} // namespace kestrin::calendarlib
