#pragma once

#include <QRgb>

namespace kestrin::maplib {

/// The style of the route line. A change shows when the line is next restyled.
struct RibbonProperties {
    QRgb color = 0x0000EE;
    double colorAlpha = 0.6;
    double borderWidth = 5;
};

} // namespace kestrin::maplib
