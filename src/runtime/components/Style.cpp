/*
 * Looks values up by name and kind, and builds fills, lines and text formats from several of them.
 */
#include "runtime/components/Style.h"

#include "runtime/Numbers.h"

namespace kestrin {

template <class Kind>
std::optional<Kind> Style::find(std::string_view name) const
{
    const auto found = _values.find(name);
    // The kind must match exactly: a flag stored under a name does not read as the number 1.
    const Kind* value = found == _values.end() ? nullptr : std::get_if<Kind>(&found->second.content);
    return value ? std::optional<Kind>(*value) : std::nullopt;
}

void Style::overlay(const Style& other)
{
    for (const auto& [name, value] : other._values) {
        _values.insert_or_assign(name, value);
    }
}

double Style::number(std::string_view name) const
{
    return find<double>(name).value_or(0);
}

bool Style::flag(std::string_view name) const
{
    return find<bool>(name).value_or(false);
}

QString Style::text(std::string_view name) const
{
    return find<QString>(name).value_or(QString());
}

std::optional<QRgb> Style::color(std::string_view name) const
{
    const auto value = find<double>(name);
    // Colours are stored as numbers, so 0xFF8000 is held as 16744448. An absent one stays distinct
    // from black.
    return value ? std::optional(QRgb(toInt(*value))) : std::nullopt;
}

Fill Style::fill(const std::string& prefix, const std::string& suffix) const
{
    // An absent alpha reads as 0 here, not as the default of Fill, so a colour without its alpha
    // paints nothing.
    return {color(prefix + "Color" + suffix).value_or(0), number(prefix + "Alpha" + suffix)};
}

LineStyle Style::line(const std::string& prefix, const std::string& suffix) const
{
    const Fill paint = fill(prefix, suffix);
    return {.width = number(prefix + "Thickness" + suffix), .color = paint.color, .alpha = paint.alpha};
}

TextFormat Style::textFormat() const
{
    const QString align = text("textAlign");
    // Font and size stay unset when absent, while a missing colour becomes black and an unknown
    // alignment becomes left.
    return {
        .font = find<QString>("fontFamily"),
        .size = find<double>("fontSize"),
        .color = color("color").value_or(0),
        .bold = text("fontWeight") == "bold",
        .align = align == "center"  ? TextAlign::Center
                 : align == "right" ? TextAlign::Right
                                    : TextAlign::Left,
    };
}

} // namespace kestrin
