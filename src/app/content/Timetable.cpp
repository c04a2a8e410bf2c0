// A sample school year. A school replaces the values in this file with its own.

#include "app/content/Timetable.h"

namespace kestrin::app {

namespace {

using enum BlockKind;

/// Monday and Friday: every lettered period once.
DayTemplate fullDay(const std::array<BlockKind, 6>& periods)
{
    // clang-format off
    return {
        {X,          { 8,  0}, { 8, 45}},
        {periods[0], { 8, 50}, { 9, 35}},
        {periods[1], { 9, 40}, {10, 25}},
        {Chapel,     {10, 30}, {11,  0}},
        {periods[2], {11,  5}, {11, 50}},
        {periods[3], {11, 55}, {12, 40}},
        {Lunch,      {12, 45}, {13, 30}},
        {periods[4], {13, 35}, {14, 20}},
        {periods[5], {14, 25}, {15, 10}},
    };
    // clang-format on
}

/// Tuesday and Thursday: four long periods after the first one.
DayTemplate longDay(const std::array<BlockKind, 4>& periods)
{
    // clang-format off
    return {
        {X,          { 8,  0}, { 8, 45}},
        {periods[0], { 8, 50}, {10,  0}},
        {Advisory,   {10,  5}, {10, 35}},
        {periods[1], {10, 40}, {11, 50}},
        {Lunch,      {11, 55}, {12, 40}},
        {periods[2], {12, 45}, {13, 55}},
        {periods[3], {14,  0}, {15, 10}},
    };
    // clang-format on
}

DayTemplate wednesday()
{
    // clang-format off
    return {
        {E,        { 8,  0}, { 9, 10}},
        {F,        { 9, 15}, {10, 25}},
        {Chapel,   {10, 30}, {11, 15}},
        {Advisory, {11, 20}, {11, 50}},
        {Lunch,    {11, 55}, {12, 40}},
        {A,        {12, 45}, {13, 55}},
        {B,        {14,  0}, {15, 10}},
    };
    // clang-format on
}

std::vector<QString> weeks()
{
    return {
        "AAEAA", "AAAAC", "AAAAA",                   // from 17 August
        "BAAAA", "AAEAA", "AAAAC", "AAAAA",          // from 7 September
        "AAAAB", "BAEAA", "AAAAA", "AAAAC",          // from 5 October
        "AAAAA", "AAAAA", "AAEAC", "BBBBB", "AAAAA", // from 2 November
        "AAAAA", "AAEAC", "BBBBB", "BBBBB",          // from 7 December
        "AAAAA", "AAAAA", "BAAAA", "AAAAC",          // from 4 January
        "AAAAA", "AAEAA", "BBBBB", "AAAAC",          // from 1 February
        "AAAAA", "AAAAA", "AAAAA", "AAEAB", "BBBBB", // from 1 March
        "AAAAA", "AAAAA", "AAEAA", "AAAAC",          // from 5 April
        "AAAAA", "AAAAA", "AAAAA", "AAAAC", "BAEAA", // from 3 May
    };
}

} // namespace

const Timetable& schoolTimetable()
{
    static const Timetable timetable{
        .firstMonday = QDate(2026, 8, 17),
        .weeks = weeks(),
        .days = {fullDay({A, B, C, D, E, F}), longDay({A, B, C, D}), wednesday(), longDay({C, D, E, F}),
                 fullDay({F, E, D, C, B, A})},
        .dayStart = {8, 0},
        .dayEnd = {15, 10},
        .chapel = "Chapel",
        .advisory = "Tutor",
        .lunch = "Lunch",
        .noSchool = "Day Off",
        .specialServiceSuffix = " (Choir)",
        .specialLunch = "Picnic",
    };
    return timetable;
}

} // namespace kestrin::app
