#pragma once

#include "calendarlib/calendarmobile/model/DateRangeMobile.h"

#include <vector>

namespace kestrin::calendarlib {

constexpr int HOURS_BY_DAY = 24;

/// The part of a range that lies on one calendar day, in hours as the clock shows them.
struct DayPiece {
    LocalDateTime day;
    double from = 0;
    double to = 0;
};

/// What the clock shows, in hours and whole minutes: 9.5 at 09:30.
double clockHours(LocalDateTime time);

/// Cuts a range at each midnight inside it. There is always a first piece, and none begins at the range's
/// end.
std::vector<DayPiece> splitByDay(const DateRangeMobile& range);

/// A stretch of the hour grid from top to bottom, in pixels.
struct VerticalSpan {
    double top = 0;
    double height = 0;
};

/// Converts between clock hours and heights in the hour grid and the hour bar.
class HourScale {
public:
    HourScale(int startHour, int endHour, double hourHeight);

    int hourCount() const { return _endHour - _startHour; }
    /// The height of an hour's row, cut to whole pixels.
    double rowHeight() const { return _rowHeight; }
    double preferredHeight() const { return _preferredHeight; }

    double yOf(double hours) const { return (hours - _startHour) * _rowHeight; }
    /// The shown hour whose row is at that height, or the nearest one.
    int hourAt(double y) const;
    /// The shown part of a piece; none when it lies outside the shown hours.
    std::optional<VerticalSpan> spanOf(const DayPiece& piece) const;

private:
    int _startHour;
    int _endHour;
    double _rowHeight;
    double _preferredHeight;
};

} // namespace kestrin::calendarlib
