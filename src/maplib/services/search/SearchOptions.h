#pragma once

#include "maplib/services/ServiceXml.h"

namespace kestrin::maplib {

/// The options of a search, as a request sends them and as an answer echoes them.
struct SearchOptions {
    static constexpr const char* SHAPE_FORMAT_RAW = "raw";
    static constexpr const char* SHAPE_FORMAT_CMP = "cmp";
    static constexpr const char* SHAPE_FORMAT_CMP6 = "cmp6";
    static constexpr const char* SHAPE_FORMAT_SIMPLE = "simple";
    static constexpr const char* IGNORE_AMBIGUITIES = "ignore";
    static constexpr double DEFAULT_RADIUS = 20;

    /// One of the unit codes of `Search`.
    OptionalText units = "m";
    OptionalText shapeFormat = SHAPE_FORMAT_RAW;
    OptionalText ambiguities = IGNORE_AMBIGUITIES;
    int maxMatches = 0;
    int currentPage = 0;
    int pageSize = 0;
    std::optional<double> radius = DEFAULT_RADIUS;
    OptionalText pageKey;
    std::optional<double> width;
    std::optional<double> bufferedWidth;

    // Library-internal

    /// Appends "options", leaving out what the service assumes anyway.
    void appendXml(XmlElement search) const;
    /// What the element lacks is none or 0, not the default.
    static SearchOptions fromXml(const XmlElement& options);
};

} // namespace kestrin::maplib
