/*
 * Turns the steps of a leg into worded instructions in one of three languages. describeLeg picks
 * the phrases, opens with the start, adds a turn wherever the street's name changes and closes
 * with the arrival. Steps in between add their length and time to the latest maneuver, so each one
 * carries the stretch up to the next.
 */
#include "demo/services/Narrative.h"

#include <QLineF>

#include <array>

namespace kestrin::demo {
namespace {

constexpr int DEGREES_PER_EIGHTH = 45;

// The tables are indexed by number, so each language must keep the same order. In the texts %1 and
// %2 may stand in either order, as the German start shows.
struct Phrases {
    const char* start;
    std::array<const char*, 8> compass; ///< Clockwise from the east.
    std::array<const char*, 7> turns;   ///< From sharp left to sharp right.
    const char* arrival;
};

constexpr Phrases ENGLISH{
    "Head %1 on %2.",
    {"east", "southeast", "south", "southwest", "west", "northwest", "north", "northeast"},
    {"Turn sharp left onto %1.", "Turn left onto %1.", "Bear left onto %1.", "Continue onto %1.",
     "Bear right onto %1.", "Turn right onto %1.", "Turn sharp right onto %1."},
    "Arrive at %1."};

constexpr Phrases SPANISH{"Diríjase al %1 por %2.",
                          {"este", "sureste", "sur", "suroeste", "oeste", "noroeste", "norte", "noreste"},
                          {"Haga un giro cerrado a la izquierda hacia %1.", "Gire a la izquierda en %1.",
                           "Gire levemente a la izquierda hacia %1.", "Continúe por %1.",
                           "Gire levemente a la derecha hacia %1.", "Gire a la derecha en %1.",
                           "Haga un giro cerrado a la derecha hacia %1."},
                          "Ha llegado a %1."};

constexpr Phrases GERMAN{
    "Auf %2 Richtung %1 starten.",
    {"Osten", "Südosten", "Süden", "Südwesten", "Westen", "Nordwesten", "Norden", "Nordosten"},
    {"Scharf links abbiegen auf %1.", "Links abbiegen auf %1.", "Leicht links abbiegen auf %1.",
     "Weiter auf %1.", "Leicht rechts abbiegen auf %1.", "Rechts abbiegen auf %1.",
     "Scharf rechts abbiegen auf %1."},
    "Ziel erreicht: %1."};

/// Clockwise from the east, from 0 to 360 degrees.
double headingOf(const Step& step)
{
    // QLineF counts its angle anticlockwise, so the subtraction turns it round. Due east gives 360
    // rather than 0.
    return 360 - QLineF(step.from, step.to).angle();
}

Maneuver startOf(const Step& step, const Phrases& phrases)
{
    // The remainder folds the full circle back to east: a heading of 340 rounds to 8 eighths,
    // which becomes entry 0.
    const char* direction =
        phrases.compass[qRound(headingOf(step) / DEGREES_PER_EIGHTH) % phrases.compass.size()];
    return {QString(phrases.start).arg(direction, step.road->name), "start", step.from};
}

Maneuver turnBetween(const Step& before, const Step& after, const Phrases& phrases)
{
    constexpr int SHARPEST = 3;
    // The difference is folded into -180 to 180 degrees. From 350 to 80 it is -270, which becomes
    // 90: two eighths, entry 5 and "Turn right", with the icon "90". A full reversal is clamped to
    // a sharp turn with the icon "135" or "-135".
    const double degrees = std::remainder(headingOf(after) - headingOf(before), 360);
    const int eighths = std::clamp(qRound(degrees / DEGREES_PER_EIGHTH), -SHARPEST, SHARPEST);
    return {QString(phrases.turns[eighths + SHARPEST]).arg(after.road->name),
            QString::number(eighths * DEGREES_PER_EIGHTH), after.from};
}

} // namespace

std::vector<Maneuver> describeLeg(const Leg& leg, const QString& destination, const QString& locale)
{
    const Phrases& phrases = locale.startsWith("es") ? SPANISH : locale.startsWith("de") ? GERMAN : ENGLISH;
    // The leg must have at least one step, because its first and last are read unchecked.
    std::vector<Maneuver> maneuvers{startOf(leg.steps.front(), phrases)};
    // The first step is compared with itself, so it adds to the start and makes no turn.
    for (const Step* before = &leg.steps.front(); const Step& step : leg.steps) {
        if (step.road->name != before->road->name) {
            maneuvers.push_back(turnBetween(*before, step, phrases));
        }
        maneuvers.back().metres += step.metres;
        maneuvers.back().seconds += step.seconds;
        before = &step;
    }
    maneuvers.push_back({QString(phrases.arrival).arg(destination), "end", leg.steps.back().to});
    return maneuvers;
}

} // namespace kestrin::demo
