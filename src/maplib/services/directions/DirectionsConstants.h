/*
 * Holds the words that the directions code writes into requests, looks for in answers and uses to
 * pick stop labels. They are compared as exact text, so a changed spelling or case changes what is
 * sent or recognised.
 */
#pragma once

#include <array>

/// The code words of the directions service and of the route display.
namespace kestrin::maplib::DirectionsConstants {

inline constexpr const char* PROJECTION_TYPE_MERCATOR = "Mercator";

inline constexpr const char* TYPE_FASTEST = "fastest";
inline constexpr const char* TYPE_SHORTEST = "shortest";
inline constexpr const char* TYPE_PEDESTRIAN = "pedestrian";

// Any word other than the first two, not just "none", leaves the stops without a label.
inline constexpr const char* STOP_TEXT_LETTERS = "letters";
inline constexpr const char* STOP_TEXT_NUMBERS = "numbers";
inline constexpr const char* STOP_TEXT_NONE = "none";

// Indexed by a stop's place counted from 0: 0 gives A, 25 gives Z, 26 gives AA and 49, the last,
// gives XX.
inline constexpr std::array STOP_LETTERS_ARRAY{
    "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K",  "L",  "M",  "N",  "O",  "P",  "Q",
    "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",  "Z",  "AA", "BB", "CC", "DD", "EE", "FF", "GG", "HH",
    "II", "JJ", "KK", "LL", "MM", "NN", "OO", "PP", "QQ", "RR", "SS", "TT", "UU", "VV", "WW", "XX"};

inline constexpr const char* UNIT_MILES = "m";
inline constexpr const char* UNIT_KILOMETERS = "k";

inline constexpr const char* NARRATIVE_TYPE_NONE = "none";
inline constexpr const char* NARRATIVE_TYPE__TEXT = "text";
inline constexpr const char* NARRATIVE_TYPE__HTML = "html";

inline constexpr const char* SHAPE_FORMAT_RAW = "raw";
inline constexpr const char* SHAPE_FORMAT_COMPRESSED_PRECISION_5 = "cmp";
inline constexpr const char* SHAPE_FORMAT_COMPRESSED_PRECISION_6 = "cmp6";

inline constexpr const char* AMBIGUITIES_IGNORE = "ignore";

// Values for `DirectionsOptions::avoids`, each of which becomes one "avoid" element of the
// request.
inline constexpr const char* AVOID_LIMITED_ACCESS = "Limited access";
inline constexpr const char* AVOID_TOLL_ROADS = "Toll Road";
inline constexpr const char* AVOID_FERRIES = "Ferry";
inline constexpr const char* AVOID_UNPAVED_ROADS = "Unpaved";
inline constexpr const char* AVOID_SEASONAL_CLOSURES = "Approximate Seasonal Closure";
inline constexpr const char* AVOID_COUNTRY_BORDER_CROSSINGS = "Country border crossing";

/// The types of a route's locations: a place to stop at, and one that the route only passes through.
inline constexpr const char* LOCATION_TYPE_STOP = "s";
// Also the type given to the location that dragging a leg line creates.
inline constexpr const char* LOCATION_TYPE_VIA = "v";

} // namespace kestrin::maplib::DirectionsConstants
