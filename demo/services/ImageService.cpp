/*
 * Serves pictures by file name, painting them in code instead of reading them from disk.
 * imageNamed first looks for a fixed name, then takes the name apart for the turn and incident
 * families, and refuses what fits neither. serveImage passes the result to pngResponse, also for
 * names that end in ".gif".
 */
#include "demo/paint/Canvas.h"
#include "demo/paint/Icons.h"
#include "demo/services/Services.h"
#include "demo/services/Wire.h"

#include <functional>
#include <map>

namespace kestrin::demo {
namespace {

constexpr int SMALL_TURN_ICON = 48;
constexpr int LARGE_TURN_ICON = 96;

QImage blankTile()
{
    QImage image(TILE_SIZE, TILE_SIZE, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so the fill is needed even for a transparent tile.
    image.fill(Qt::transparent);
    return image;
}

/// Besides the fixed pictures there are "turn_<start, end or angle>.gif", also with "_sm" before the dot, and
/// "<incident or construction>_<severity>.png".
QImage imageNamed(const QString& fileName)
{
    // The table holds functions, so a picture is painted only when its name is asked for.
    static const std::map<QString, std::function<QImage()>> FIXED{
        {"none.png", blankTile},
        {"logo.png",
         [] {
             return logoIcon({59, 43});
         }},
        {"logo_mobile.png",
         [] {
             return logoIcon({65, 11});
         }},
        {"logo_osm.png",
         [] {
             return logoIcon({14, 16});
         }},
        {"grab.png", [] { return handIcon(false); }},
        {"grabbing.png", [] { return handIcon(true); }},
        {"via_icon.png", viaIcon}};
    if (const auto found = FIXED.find(fileName); found != FIXED.end()) {
        return found->second();
    }

    // For example "turn_-45_sm.gif" has the stem "turn_-45_sm", the family "turn" and the variant
    // "-45".
    const QString stem = fileName.section('.', 0, 0);
    const QString family = stem.section('_', 0, 0);
    const QString variant = stem.section('_', 1, 1);
    if (family == "turn") {
        const int size = stem.endsWith("_sm") ? SMALL_TURN_ICON : LARGE_TURN_ICON;
        return variant == "start" ? startIcon(size)
               : variant == "end" ? endIcon(size)
                                  : turnIcon(readNumber(variant, -180, 180), size);
    }
    if (family == "incident" || family == "construction") {
        // The cast drops a fraction, so a severity of 2.7 counts as 2.
        return incidentIcon(family == "construction", int(readNumber(variant, 0, 4)));
    }
    throw Refusal("No such picture", Refusal::NOT_FOUND);
}

} // namespace

Response serveImage(const Request&, const QString& fileName)
{
    return pngResponse(imageNamed(fileName));
}

} // namespace kestrin::demo
