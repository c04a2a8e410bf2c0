/*
 * Builds map pins from search hits. makeSearchPois numbers the hits and calls makePoi for each one
 * with a position; makePoi fills the texts of the pin from the name and from addressText. The
 * address is put together as plain text and escaped once at the end.
 */
#include "maplib/services/search/SearchPois.h"

#include "maplib/Config.h"
#include "maplib/services/NumberedPin.h"
#include "maplib/tilemap/pois/Poi.h"
#include "runtime/Numbers.h"
#include "runtime/text/SimpleHtml.h"

namespace kestrin::maplib {
namespace {

constexpr double MOBILE_WINDOW_WIDTH = 290;

/// Writes ten characters and one hyphen as "555.010.1234"; any other number stays as it is.
QString regroupPhone(const QString& phone)
{
    constexpr int HYPHENATED_LENGTH = 11;
    const qsizetype hyphen = phone.indexOf('-');
    if (phone.size() != HYPHENATED_LENGTH || hyphen < 0) {
        return phone;
    }
    // The later dot goes in first so that it does not shift the earlier place: 555010-1234 becomes
    // 5550101234, then 555010.1234, then 555.010.1234.
    return QString(phone).remove(hyphen, 1).insert(6, '.').insert(3, '.');
}

/// An unknown code stands for itself.
QString unitWord(const QString& code)
{
    static const QHash<QString, QString> WORDS{{"m", "miles"},
                                               {"k", "kilometers"},
                                               {"km", "kilometers"},
                                               {"dm", "driving miles"},
                                               {"dk", "driving kilometers"},
                                               {"dmin", "driving minutes"},
                                               {"wmin", "walking minutes"}};
    return WORDS.value(code, code);
}

// Leaves out each part that is blank. The result is not escaped; escaping a field here would
// escape it twice, since makePoi treats the whole text.
QString addressText(const SearchResult& result)
{
    QString text;
    if (const QString street = result.field("Address"); !street.isEmpty()) {
        text += street + "\n";
    }
    if (const QString city = result.cityLine(); !city.isEmpty()) {
        text += city + "\n\n";
    }
    if (const QString phone = result.field("Phone"); !phone.isEmpty()) {
        text += "Phone: " + regroupPhone(phone) + "\n\n";
    }
    // A missing distance counts as 0, and 0 prints no line. A distance of 1.5 with unit "m" reads
    // "1.50 miles from center".
    const double distance = result.distance.value_or(0);
    if (const QString unit = result.distanceUnit.value_or(""); distance != 0 && !unit.isEmpty()) {
        text += formatFixed(distance, 2) + " " + unitWord(unit) + " from center\n\n";
    }
    return text;
}

std::shared_ptr<Poi> makePoi(const SearchResult& result, const LatLng& position, std::optional<int> number)
{
    auto poi = std::make_shared<Poi>(position, makeNumberedPin(number));
    poi->setDraggable(true);
    poi->setSnapback(true);
    // The name comes from the answer, so it is escaped before it is used as rollover and title.
    const QString name = escapeHtml(result.name.value_or(""));
    poi->setRolloverContent(name.isEmpty() ? "Click for Details" : name);
    poi->setInfoWindowTitleText(name.isEmpty() ? "Location Details" : name);
    poi->setInfoContent(escapeHtml(addressText(result)));
    if (Config::IS_MOBILE) {
        poi->setMaxInfoWindowWidth(MOBILE_WINDOW_WIDTH);
    }
    return poi;
}

} // namespace

std::vector<std::shared_ptr<Poi>> makeSearchPois(const std::vector<SearchResult>& results)
{
    std::vector<std::shared_ptr<Poi>> pois;
    int number = 0;
    for (const SearchResult& result : results) {
        // Counts hits without a position too, so pin numbers match the result list: if the second
        // of three has none, the pins read 1 and 3.
        ++number;
        if (const auto center = result.center()) {
            // The size is that of all hits, so a lone pin out of two hits still has its number.
            pois.push_back(
                makePoi(result, *center, results.size() > 1 ? std::optional(number) : std::nullopt));
        }
    }
    return pois;
}

} // namespace kestrin::maplib
