#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace kestrin::app {

/// What a block of the school day is. The value is the block's index into the palette.
enum class BlockKind { X = 1, A, B, C, D, E, F, Chapel, Advisory, Lunch };

/// A local time of day.
struct ClockTime {
    int hour = 0;
    int minute = 0;
};

struct TimetableBlock {
    BlockKind kind = BlockKind::X;
    ClockTime start;
    ClockTime end;
};

/// The blocks of one weekday, in time order.
using DayTemplate = std::vector<TimetableBlock>;

/// The compact description of a school year from which the calendar's entries are generated.
struct Timetable {
    QDate firstMonday;

    /// One row a week, with one code for each day from Monday to Friday:
    ///   A  an ordinary day          E  a Wednesday with a special service
    ///   B  no school                C  a Friday with a special lunch
    /// Any other code leaves its day empty.
    std::vector<QString> weeks;

    /// Monday to Friday.
    std::array<DayTemplate, 5> days;

    /// The span of the block that stands for a day without school.
    ClockTime dayStart;
    ClockTime dayEnd;

    QString chapel;
    QString advisory;
    QString lunch;
    QString noSchool;
    /// Follows `chapel` directly, so it begins with its own separator.
    QString specialServiceSuffix;
    /// Follows `lunch` after one blank.
    QString specialLunch;
};

/// The school year that the app carries.
const Timetable& schoolTimetable();

} // namespace kestrin::app
