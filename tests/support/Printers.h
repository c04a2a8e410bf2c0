/*
 * Prints Qt values and the project's own types as readable text in the messages of GoogleTest.
 * GoogleTest finds a PrintTo through the namespace of its argument, so the printers of Qt types
 * stand in the global namespace and the others beside their types. A nested namespace takes over
 * the printers of kestrin with a using-declaration, which sees just what was declared above it;
 * scoped enumerations of that namespace then print by number. Helpers in printing build the parts
 * that several printers share.
 */
#pragma once

#include "calendarlib/calendar/model/DateRange.h"
#include "calendarlib/calendarmobile/model/DateRangeMobile.h"
#include "maplib/LatLng.h"
#include "maplib/RectXY.h"
#include "maplib/tilemap/RectLL.h"
#include "maplib/tilemap/Size.h"
#include "maplib/tilemap/WindowContent.h"
#include "runtime/Numbers.h"
#include "runtime/display/Effect.h"
#include "runtime/text/TextFormat.h"
#include "runtime/time/DateFormatter.h"
#include "runtime/time/LocalDateTime.h"
#include "runtime/xml/XmlElement.h"

#include <QByteArray>
#include <QColor>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QImage>
#include <QRectF>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <type_traits>

// Lets a failed expectation show what each value holds instead of its bytes. Every test source sees this
// file, so that each type has the same printer in all of them.

namespace kestrin::printing {

/// A colour of 24 bits, or of 32 when it has an alpha.
inline QString color(QRgb value)
{
    // The digits come without leading zeros and are filled up: 0x00FF00 gives "ff00" and prints as
    // "#00ff00". A value above 0xFFFFFF gets eight digits, the first two of them the alpha.
    return '#' + QString::number(value, 16).rightJustified(value > 0xFFFFFF ? 8 : 6, '0');
}

/// Such as "+02:00" for an offset of two hours east of universal time.
inline QString offset(qint64 milliseconds)
{
    // The sign is taken off first, so that neither quotient nor remainder is negative: -12,600,000
    // milliseconds are 210 minutes, which print as "-03:30". Seconds beyond a whole minute are
    // dropped.
    const qint64 minutes = (milliseconds < 0 ? -milliseconds : milliseconds) / 60'000;
    return QString("%1%2:%3")
        .arg(milliseconds < 0 ? '-' : '+')
        .arg(minutes / 60, 2, 10, QChar('0'))
        .arg(minutes % 60, 2, 10, QChar('0'));
}

/// The type's name and its parts, for example "BlurEffect{blurX 4, quality 1}".
inline void printParts(std::ostream* out, const char* type, const QStringList& parts)
{
    *out << type << '{' << parts.join(", ").toStdString() << '}';
}

// Declared ahead of its body, which follows the printer of LocalDateTime because the dates of a
// span print through it.
inline void printSpan(std::ostream* out, const char* type, const calendarlib::DateSpan& span);

// An unscoped enumeration converts to int and is left out, so the template that uses this takes
// enum class types alone.
template <class Enum>
concept ScopedEnum = std::is_enum_v<Enum> && !std::is_convertible_v<Enum, int>;

} // namespace kestrin::printing

// Quotes the text and escapes what is special in it, so a line break shows as \n and an empty text
// as a pair of quotes.
inline void PrintTo(const QString& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

inline void PrintTo(QChar value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

inline void PrintTo(const QByteArray& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

// The alpha comes first, so the opaque colour FB E6 DE prints as #fffbe6de. An invalid colour is
// named apart, as its components would read as black.
inline void PrintTo(const QColor& value, std::ostream* out)
{
    *out << (value.isValid() ? "QColor(" + value.name(QColor::HexArgb).toStdString() + ')'
                             : "QColor(invalid)");
}

// formatNumber keeps the digits that tell close numbers apart: 0.1 + 0.2 prints as
// 0.30000000000000004, not as 0.3.
inline void PrintTo(QPointF value, std::ostream* out)
{
    using kestrin::formatNumber;
    *out << QString("QPointF(%1, %2)").arg(formatNumber(value.x()), formatNumber(value.y())).toStdString();
}

inline void PrintTo(QPoint value, std::ostream* out)
{
    *out << QString("QPoint(%1, %2)").arg(value.x()).arg(value.y()).toStdString();
}

inline void PrintTo(QSizeF value, std::ostream* out)
{
    using kestrin::formatNumber;
    *out << QString("QSizeF(%1x%2)")
                .arg(formatNumber(value.width()), formatNumber(value.height()))
                .toStdString();
}

inline void PrintTo(QSize value, std::ostream* out)
{
    *out << QString("QSize(%1x%2)").arg(value.width()).arg(value.height()).toStdString();
}

inline void PrintTo(const QRectF& value, std::ostream* out)
{
    using kestrin::formatNumber;
    *out << QString("QRectF(%1, %2 %3x%4)")
                .arg(formatNumber(value.x()), formatNumber(value.y()), formatNumber(value.width()),
                     formatNumber(value.height()))
                .toStdString();
}

// Shows the size instead of the right and bottom edges, which QRect counts inclusively: QRect(1,
// 2, 3, 4) has right() 3 and bottom() 5.
inline void PrintTo(const QRect& value, std::ostream* out)
{
    *out << QString("QRect(%1, %2 %3x%4)")
                .arg(value.x())
                .arg(value.y())
                .arg(value.width())
                .arg(value.height())
                .toStdString();
}

// An invalid date would turn into an empty text, so it gets a name.
inline void PrintTo(QDate value, std::ostream* out)
{
    *out << (value.isValid() ? value.toString(Qt::ISODate).toStdString() : "QDate(invalid)");
}

inline void PrintTo(QTime value, std::ostream* out)
{
    *out << (value.isValid() ? value.toString("HH:mm:ss.zzz").toStdString() : "QTime(invalid)");
}

/// With its offset from universal time, as two instants can show the same clock time.
inline void PrintTo(const QDateTime& value, std::ostream* out)
{
    *out << (value.isValid() ? (value.toString("yyyy-MM-dd HH:mm:ss.zzz ") +
                                kestrin::printing::offset(qint64(value.offsetFromUtc()) * 1000))
                                   .toStdString()
                             : "QDateTime(invalid)");
}

/// Two pictures of one size differ in their digest when any pixel does.
inline void PrintTo(const QImage& value, std::ostream* out)
{
    // The message shows the first 12 hexadecimal digits of the digest, which are 48 of its 160
    // bits.
    QCryptographicHash digest(QCryptographicHash::Sha1);
    // The padding at the end of a line is no part of the picture.
    const qsizetype lineBytes = (qsizetype(value.width()) * value.depth() + 7) / 8;
    // Lines of a QImage are usually aligned to four bytes: three pixels of 24 bits fill (72 + 7) /
    // 8 = 9 bytes of a line of 12. Each line is therefore added by itself, and the three bytes
    // left over do not reach the digest.
    for (int y = 0; y < value.height(); ++y) {
        digest.addData(QByteArrayView(value.constScanLine(y), lineBytes));
    }
    *out << QString("QImage(%1x%2, %3, pixels %4)")
                .arg(value.width())
                .arg(value.height())
                .arg(QDebug::toString(value.format()))
                .arg(QString(digest.result().toHex().left(12)))
                .toStdString();
}

// A text literal compared with one of these is a text, not an address.
#define KESTRIN_PRINT_TEXT_AGAINST(Other)                                                                    \
    template <>                                                                                              \
    class testing::internal::FormatForComparison<char*, Other> {                                             \
    public:                                                                                                  \
        static std::string Format(const char* value) { return testing::PrintToString(value); }               \
    };                                                                                                       \
    template <>                                                                                              \
    class testing::internal::FormatForComparison<const char*, Other> {                                       \
    public:                                                                                                  \
        static std::string Format(const char* value) { return testing::PrintToString(value); }               \
    };

// GoogleTest shows a char pointer as an address unless the other operand is a string type it
// knows. These specialisations add three such types. They stand outside kestrin because a
// specialisation has to be declared in a namespace that encloses its template.
KESTRIN_PRINT_TEXT_AGAINST(QString)
KESTRIN_PRINT_TEXT_AGAINST(std::optional<QString>)
KESTRIN_PRINT_TEXT_AGAINST(QByteArray)

#undef KESTRIN_PRINT_TEXT_AGAINST

namespace kestrin {

/// An enumeration without names of its own prints its number.
template <printing::ScopedEnum Enum>
void PrintTo(const Enum& value, std::ostream* out)
{
    *out << +static_cast<std::underlying_type_t<Enum>>(value);
}

/// With its offset from universal time, so that the two instants of a repeated hour differ.
inline void PrintTo(const LocalDateTime& value, std::ostream* out)
{
    // The clock time counted in milliseconds as if it were universal time, less the true instant,
    // leaves the offset: 02:30 shown at 00:30 universal time gives 7,200,000, or "+02:00". The day
    // number is widened before the product, which passes 32 bits from day 25 on.
    const qint64 local = qint64(value.dayNumber()) * 86'400'000 + value.timeOfDay();
    *out << (DateFormatter("YYYY-MM-DD JJ:NN:SS.QQQ ").format(value) + printing::offset(local - value.time()))
                .toStdString();
}

inline void PrintTo(const TextFormat& value, std::ostream* out)
{
    QStringList parts;
    // Adds a part just when the format sets it, so an unset bold is absent while one set to false
    // prints as "bold false". A format with nothing set prints as "TextFormat{}".
    const auto add = [&](const char* name, const auto& part, const auto& text) {
        if (part) {
            parts << QString(name) + ' ' + text(*part);
        }
    };
    const auto quoted = [](const QString& text) { return QDebug::toString(text); };
    const auto yesNo = [](bool set) { return QString(set ? "true" : "false"); };
    add("font", value.font, quoted);
    // formatNumber and printing::color are passed by name to a parameter of deduced type, which
    // works as long as neither is overloaded.
    add("size", value.size, formatNumber);
    add("color", value.color, printing::color);
    add("bold", value.bold, yesNo);
    add("italic", value.italic, yesNo);
    add("underline", value.underline, yesNo);
    add("kerning", value.kerning, yesNo);
    add("align", value.align, [](TextAlign align) { return QString::number(int(align)); });
    add("url", value.url, quoted);
    printing::printParts(out, "TextFormat", parts);
}

inline void PrintTo(const BlurEffect& value, std::ostream* out)
{
    // The parts are listed by hand: a field added to an effect stays out of the message until it
    // is listed too, and two unequal effects could then print alike.
    printing::printParts(out, "BlurEffect",
                         {"blurX " + formatNumber(value.blurX), "blurY " + formatNumber(value.blurY),
                          "quality " + QString::number(value.quality)});
}

inline void PrintTo(const GlowEffect& value, std::ostream* out)
{
    printing::printParts(out, "GlowEffect",
                         {"color " + printing::color(value.color), "alpha " + formatNumber(value.alpha),
                          "blurX " + formatNumber(value.blurX), "blurY " + formatNumber(value.blurY),
                          "strength " + formatNumber(value.strength),
                          "quality " + QString::number(value.quality)});
}

inline void PrintTo(const DropShadowEffect& value, std::ostream* out)
{
    printing::printParts(out, "DropShadowEffect",
                         {"distance " + formatNumber(value.distance), "angle " + formatNumber(value.angle),
                          "color " + printing::color(value.color), "alpha " + formatNumber(value.alpha),
                          "blurX " + formatNumber(value.blurX), "blurY " + formatNumber(value.blurY),
                          "strength " + formatNumber(value.strength),
                          "quality " + QString::number(value.quality)});
}

/// Elements are equal only as the same node, so two that print alike may still differ.
inline void PrintTo(const XmlElement& value, std::ostream* out)
{
    *out << QString("XmlElement(<%1> %2)").arg(value.name(), QDebug::toString(value.text())).toStdString();
}

inline void printing::printSpan(std::ostream* out, const char* type, const calendarlib::DateSpan& span)
{
    // A missing date prints as "none", so an open range can be told from a closed one.
    // PrintToString leads a date that is set back to the printer of LocalDateTime.
    const auto date = [](const calendarlib::OptionalDate& date) {
        return date ? testing::PrintToString(*date) : "none";
    };
    *out << type << '(' << date(span.startDate) << " -- " << date(span.endDate) << ')';
}

} // namespace kestrin

namespace kestrin::maplib {

using kestrin::PrintTo;

inline void PrintTo(const LatLng& value, std::ostream* out)
{
    *out << QString("LatLng(%1, %2)").arg(formatNumber(value.lat()), formatNumber(value.lng())).toStdString();
}

// Upper left corner, then lower right, each as latitude and longitude. In "RectLL(40.5, -75 - 39,
// -74.25)" the minus sign between blanks parts the corners.
inline void PrintTo(const RectLL& value, std::ostream* out)
{
    *out << QString("RectLL(%1, %2 - %3, %4)")
                .arg(formatNumber(value.ul().lat()), formatNumber(value.ul().lng()),
                     formatNumber(value.lr().lat()), formatNumber(value.lr().lng()))
                .toStdString();
}

inline void PrintTo(const RectXY& value, std::ostream* out)
{
    *out << QString("RectXY(%1, %2 - %3, %4)")
                .arg(formatNumber(value.ul().x()), formatNumber(value.ul().y()), formatNumber(value.lr().x()),
                     formatNumber(value.lr().y()))
                .toStdString();
}

inline void PrintTo(const Size& value, std::ostream* out)
{
    *out << QString("Size(%1x%2)").arg(value.width).arg(value.height).toStdString();
}

/// Display objects are equal only as the same object, so two contents that print alike may still differ.
/// A template, so that what converts to a content does not print as one.
template <std::same_as<WindowContent> Content>
void PrintTo(const Content& value, std::ostream* out)
{
    // A content that is no text holds either a display object or nothing, which isSet decides. The
    // object itself is not described.
    if (value.isText()) {
        *out << "WindowContent(" << QDebug::toString(value.text()).toStdString() << ')';
    } else {
        *out << (value.isSet() ? "WindowContent(a display object)" : "WindowContent(nothing)");
    }
}

} // namespace kestrin::maplib

namespace kestrin::calendarlib {

using kestrin::PrintTo;

// DateRange and DateRangeMobile share the body in printSpan and differ in the name they hand it,
// so a message tells which range it shows.
inline void PrintTo(const DateRange& value, std::ostream* out)
{
    printing::printSpan(out, "DateRange", value);
}

inline void PrintTo(const DateRangeMobile& value, std::ostream* out)
{
    printing::printSpan(out, "DateRangeMobile", value);
}

} // namespace kestrin::calendarlib

namespace kestrin::app {

using kestrin::PrintTo;

} // namespace kestrin::app
