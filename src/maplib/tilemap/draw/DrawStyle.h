#pragma once

#include <QRgb>

namespace kestrin::maplib {

/// How a drawing paints, in its normal and in its alternate state.
struct DrawStyle {
    struct Look {
        QRgb color = 0x000000;
        double colorAlpha = 1;
        QRgb fillColor = 0x000000;
        double fillColorAlpha = 1;
        /// 0 is a hairline, and a negative width draws no line.
        double borderWidth = 3;

        bool operator==(const Look&) const = default;
    };

    /// An alternate colour that was never set. It paints white.
    static constexpr QRgb UNSET_COLOR = 0xFFFFFFFF;

    Look normal;
    Look alternate{.color = UNSET_COLOR, .fillColor = UNSET_COLOR};
    bool altStateFlag = false;

    const Look& used() const { return altStateFlag ? alternate : normal; }

    bool operator==(const DrawStyle&) const = default;
};

} // namespace kestrin::maplib
