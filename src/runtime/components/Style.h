#pragma once

#include "runtime/display/Paint.h"
#include "runtime/text/TextFormat.h"

#include <QString>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kestrin {

/// A colour at an opacity. An alpha of 0 turns the fill off.
struct Fill {
    QRgb color = 0x000000;
    double alpha = 1;
};

/// A set of named style values. One that is missing, or of another kind, reads as 0, false or empty.
class Style {
public:
    /// A length, alpha, duration or 24-bit colour; a switch; or a text.
    struct Value {
        Value(double number) : content(number) {}
        Value(int number) : content(double(number)) {}
        Value(QRgb color) : content(double(color)) {}
        Value(bool flag) : content(flag) {}
        Value(const char* text) : content(QString(text)) {}
        Value(QString text) : content(std::move(text)) {}

        std::variant<double, bool, QString> content;
    };

    Style() = default;
    Style(std::initializer_list<std::pair<const std::string, Value>> values) : _values(values) {}

    /// Takes over the other's values, in place of those of the same name.
    void overlay(const Style& other);

    double number(std::string_view name) const;
    bool flag(std::string_view name) const;
    QString text(std::string_view name) const;
    std::optional<QRgb> color(std::string_view name) const;

    /// Reads <prefix>Color<suffix> and <prefix>Alpha<suffix>: ("background", "Down") is the pressed fill.
    Fill fill(const std::string& prefix, const std::string& suffix = {}) const;
    /// The same with <prefix>Thickness<suffix>.
    LineStyle line(const std::string& prefix, const std::string& suffix = {}) const;
    /// Reads fontFamily, fontSize, fontWeight ("bold"), color and textAlign ("center", "right").
    TextFormat textFormat() const;

private:
    template <class Kind>
    std::optional<Kind> find(std::string_view name) const;

    std::map<std::string, Value, std::less<>> _values;
};

} // namespace kestrin
