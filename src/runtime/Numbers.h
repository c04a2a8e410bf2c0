#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace kestrin {

/// Reads a text that is one finite decimal number, with blanks around it or not, whatever the locale.
std::optional<double> parseNumber(const QString& text);
std::optional<double> parseUtf8Number(std::string_view text);
/// The same for a text that ends at its first NUL, which need not be measured first.
std::optional<double> parseUtf8Number(const char* text);

/// Reads the finite decimal number that a text begins with: "12.5 km" is 12.5.
std::optional<double> parseLeadingNumber(const QString& text);

/// Drops the fraction. A value beyond the range gives the nearest limit, and not-a-number gives 0.
int toInt(double value);
qint64 toInt64(double value);

/// The nearest whole number; a half goes up, so -2.5 gives -2.
double roundHalfUp(double value);

/// The shortest decimal text that reads back as the value. It has no exponent from 0.000001 up to below
/// 10^21; negative zero is "0", and the values that are not finite are "NaN", "Infinity" and "-Infinity".
QString formatNumber(double value);

/// The value with exactly that many decimals.
QString formatFixed(double value, int decimals);

} // namespace kestrin
