#include "Measure.h"
#include "Memory.h"
#include "e2e/support/AppDriver.h"
#include "runtime/platform/Platform.h"

#include <cstdio>
#include <map>

namespace kestrin::bench {
namespace {

/// The kinds of picture that the map shows, known by their addresses; every other picture is an icon.
const std::pair<const char*, const char*> KINDS[] = {
    {"tile", "/tiles/"}, {"logo", "logo"}, {"cursor", "grab"}, {"flow", "/flow?"}};
constexpr const char* ICON = "icon";

QString kindOf(const QString& url)
{
    for (const auto& [kind, part] : KINDS) {
        if (url.contains(part)) {
            return kind;
        }
    }
    return ICON;
}

bool isPicture(const QByteArray& body)
{
    return body.startsWith("\x89PNG") || body.startsWith("\xFF\xD8") || body.startsWith("GIF8");
}

/// The campus at street level with traffic on: tiles, the logo, the cursors, the flow picture and the
/// incidents' icons. With "bomb", every picture that arrives is a bomb. Prints the resident memory, then how
/// many pictures of each kind arrived.
const MemoryProbe PICTURE_BOMB_PROBE("picture-bomb", [](const QStringList& arguments) {
    returnLargeBlocksAtOnce();
    app::AppDriver user(arguments.at(0));
    const bool bombs = arguments.at(1) == "bomb";
    std::map<QString, int> arrived;
    user.tamper([&](const QString& url, QByteArray& body) {
        if (isPicture(body)) {
            ++arrived[kindOf(url)];
            if (bombs) {
                body = pictureBomb();
            }
        }
    });
    user.start(320);
    user.openMap();
    user.map().setCenter(maplib::LatLng(demo::LocalMapService::CAMPUS.lat, demo::LocalMapService::CAMPUS.lng),
                         13);
    user.settle();
    user.tap("imgTraffic");
    user.stage().grab();
    printMemory("VmRSS");
    for (const auto& [kind, part] : KINDS) {
        std::printf("%d\n", arrived[kind]);
    }
    std::printf("%d\n", arrived[ICON]);
});

double residentMemory(const demo::LocalMapService& service, const char* pictures)
{
    const std::vector<double> figures = PICTURE_BOMB_PROBE.figures({service.host(), pictures});
    QStringList kinds;
    for (const auto& [kind, part] : KINDS) {
        kinds << kind;
    }
    kinds << ICON;
    if (figures.size() != size_t(kinds.size()) + 1) {
        throw Error("The probe printed no count of some kind of picture");
    }
    for (qsizetype kind = 0; kind < kinds.size(); ++kind) {
        if (figures[size_t(kind) + 1] < 1) {
            throw Error("The map with " + QString(pictures) + " pictures received no " + kinds[kind]);
        }
    }
    return figures.at(0);
}

const Measure PICTURE_BOMB("picture_bomb", 1.2, [] {
    const demo::LocalMapService service;
    return Figures{residentMemory(service, "bomb"), residentMemory(service, "ordinary"), "MB"};
});

} // namespace
} // namespace kestrin::bench
