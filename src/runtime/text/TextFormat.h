#pragma once

#include <QFont>
#include <QRgb>
#include <QString>

#include <optional>

namespace kestrin {

enum class TextAlign { Left, Center, Right };

/// The look of a stretch of text. An attribute that is not set leaves the look as it is.
struct TextFormat {
    std::optional<QString> font;
    /// The type size in pixels.
    std::optional<double> size;
    std::optional<QRgb> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> kerning;
    std::optional<TextAlign> align;
    /// Makes the text a link.
    std::optional<QString> url;

    bool operator==(const TextFormat&) const = default;

    /// This format with the attributes that the other one sets.
    TextFormat overlaidWith(const TextFormat& other) const;
    /// The attributes that both have in common.
    TextFormat sharedWith(const TextFormat& other) const;
    /// Arial 12 as far as nothing is set. A packaged font stands in for Arial and Verdana where they lack.
    QFont toFont() const;
};

} // namespace kestrin
