/*
 * Combines formats attribute by attribute and turns the result into a font. Both ways of combining
 * go through one helper and differ only in what they do with a pair of optional values.
 */
#include "runtime/text/TextFormat.h"

#include "runtime/Numbers.h"

#include <QStringList>

#include <algorithm>

namespace kestrin {
namespace {

constexpr double DEFAULT_SIZE = 12;
constexpr int MAX_SIZE = 127;

/// Calls `combine(own, other)` for each attribute.
template <class Combine>
TextFormat combined(TextFormat format, const TextFormat& other, Combine combine)
{
    // An attribute missing from this list would keep the value of the first format in both
    // overlaying and sharing.
    combine(format.font, other.font);
    combine(format.size, other.size);
    combine(format.color, other.color);
    combine(format.bold, other.bold);
    combine(format.italic, other.italic);
    combine(format.underline, other.underline);
    combine(format.kerning, other.kerning);
    combine(format.align, other.align);
    combine(format.url, other.url);
    return format;
}

} // namespace

TextFormat TextFormat::overlaidWith(const TextFormat& other) const
{
    return combined(*this, other, [](auto& own, const auto& overlay) {
        if (overlay) {
            own = overlay;
        }
    });
}

TextFormat TextFormat::sharedWith(const TextFormat& other) const
{
    return combined(*this, other, [](auto& own, const auto& theirs) {
        // A set attribute also differs from an unset one, so only values that are set and equal in
        // both remain.
        if (own != theirs) {
            own.reset();
        }
    });
}

QFont TextFormat::toFont() const
{
    const QString family = font.value_or("Arial");
    QFont result(QStringList{family, family == "Verdana" ? "DejaVu Sans" : "Liberation Sans"});
    // Sizes become whole pixels from 1 to 127: 12.5 gives 13, 0 gives 1 and 200 gives 127.
    result.setPixelSize(std::clamp(toInt(roundHalfUp(size.value_or(DEFAULT_SIZE))), 1, MAX_SIZE));
    result.setBold(bold.value_or(false));
    result.setItalic(italic.value_or(false));
    result.setUnderline(underline.value_or(false));
    result.setKerning(kerning.value_or(true));
    // Text is measured once and painted at any scale and into transparent layers.
    result.setHintingPreference(QFont::PreferVerticalHinting);
    result.setStyleStrategy(QFont::NoSubpixelAntialias);
    return result;
}

} // namespace kestrin
