/*
 * Writes the search options into a request and reads them back from an echo. The two directions
 * are not mirror images: values left out on writing come back as none or 0. A request with the
 * default radius of 20 sends no radius, and an echo without one reads as none.
 */
#include "maplib/services/search/SearchOptions.h"

#include <cmath>

namespace kestrin::maplib {

void SearchOptions::appendXml(XmlElement search) const
{
    XmlElement options = search.append("options");
    // Skips a value that is missing, not finite or equal to the assumed one. A width of 0 is
    // therefore sent no differently from no width.
    const auto appendUnless = [&options](double assumed, std::string_view name, std::optional<double> value) {
        if (value && std::isfinite(*value) && *value != assumed) {
            options.appendNumber(name, *value);
        }
    };
    appendIfPresent(options, "units", units);
    appendIfPresent(options, "shapeFormat", shapeFormat);
    if (ambiguities != IGNORE_AMBIGUITIES) {
        appendIfPresent(options, "ambiguities", ambiguities);
    }
    appendUnless(0, "maxMatches", maxMatches);
    appendUnless(0, "currentPage", currentPage);
    appendUnless(0, "pageSize", pageSize);
    appendUnless(DEFAULT_RADIUS, "radius", radius);
    appendIfPresent(options, "pageKey", pageKey);
    appendUnless(0, "width", width);
    appendUnless(0, "bufferedWidth", bufferedWidth);
}

SearchOptions SearchOptions::fromXml(const XmlElement& options)
{
    // Designated initializers have to keep the declaration order of the fields.
    return {
        .units = readVerbatim(options, "units"),
        .shapeFormat = readVerbatim(options, "shapeFormat"),
        .ambiguities = readVerbatim(options, "ambiguities"),
        .maxMatches = readLeadingInt(options, "maxMatches").value_or(0),
        .currentPage = readLeadingInt(options, "currentPage").value_or(0),
        .pageSize = readLeadingInt(options, "pageSize").value_or(0),
        .radius = options.numberAt("radius"),
        .pageKey = readVerbatim(options, "pageKey"),
        .width = options.numberAt("width"),
        .bufferedWidth = options.numberAt("bufferedWidth"),
    };
}

} // namespace kestrin::maplib
