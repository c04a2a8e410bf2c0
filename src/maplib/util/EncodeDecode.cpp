/*
 * Packs a list of positions into text and reads it back. Each coordinate is cut to a whole number
 * of steps and stored as the difference from the one before, latitude and longitude in turn, both
 * starting at 0. Writing and reading must therefore use the same precision, and reading has to
 * begin at the first point.
 */
#include "maplib/util/EncodeDecode.h"

#include "runtime/Error.h"
#include "runtime/Numbers.h"

#include <cmath>
#include <cstdint>

namespace kestrin::maplib::EncodeDecode {

namespace {

/// The format's numbers are signed and wrap at 32 bits, which only unsigned arithmetic may do.
using Word = std::uint32_t;

constexpr int WORD_BITS = 32;
constexpr int CHUNK_BITS = 5;
constexpr int CHUNK_MASK = 31;
constexpr int MORE_FOLLOWS = 32;
constexpr int CHARACTER_OFFSET = 63;

std::optional<double> stepsPerDegree(const QString& precision)
{
    if (precision == PRECISION_5) {
        return 1e5;
    }
    return precision == PRECISION_6 ? std::optional(1e6) : std::nullopt;
}

/// Writes the step from the previous coordinate, which then becomes this one.
void writeStep(QString& text, Word& previous, double steps)
{
    const auto coordinate = static_cast<Word>(toInt64(std::floor(steps)));
    const Word delta = coordinate - previous;
    // The cut coordinate is kept, not the exact one, so rounding errors do not add up along the
    // line.
    previous = coordinate;

    // The sign moves to the lowest bit, which keeps small negative steps short: 3 becomes 6 and -3
    // becomes 5.
    Word rest = static_cast<std::int32_t>(delta) < 0 ? ~(delta << 1) : delta << 1;
    for (; rest > CHUNK_MASK; rest >>= CHUNK_BITS) {
        // The low five bits go first. A step of 20 is 40 here and gives "g@": 8 with the mark 32,
        // then 1.
        text += QChar(((rest & CHUNK_MASK) | MORE_FOLLOWS) + CHARACTER_OFFSET);
    }
    text += QChar(rest + CHARACTER_OFFSET);
}

/// Takes one step off the front of the text.
Word readStep(QStringView& text)
{
    Word bits = 0;
    // The shift wraps because shifting a 32-bit word by 32 or more is undefined.
    for (int shift = 0; !text.isEmpty(); shift = (shift + CHUNK_BITS) % WORD_BITS) {
        const int chunk = text.front().unicode() - CHARACTER_OFFSET;
        text = text.sliced(1);
        bits |= static_cast<Word>(chunk & CHUNK_MASK) << shift;
        if (chunk < MORE_FOLLOWS) {
            break;
        }
    }
    const std::int32_t half = static_cast<std::int32_t>(bits) >> 1;
    return bits & 1 ? ~half : half;
}

} // namespace

QString doEncode(const LatLngCollection& points, const QString& precision)
{
    const auto scale = stepsPerDegree(precision);
    if (!scale) {
        throw Error("An encode error has occurred.");
    }
    QString text;
    Word lat = 0;
    Word lng = 0;
    for (const LatLng& point : points) {
        writeStep(text, lat, point.lat() * *scale);
        writeStep(text, lng, point.lng() * *scale);
    }
    return text;
}

LatLngCollection doDecode(const QString& text, const QString& precision)
{
    const auto scale = stepsPerDegree(precision);
    if (!scale) {
        throw Error("A decode error has occurred.");
    }
    LatLngCollection points;
    Word lat = 0;
    Word lng = 0;
    for (QStringView rest = text; !rest.isEmpty();) {
        lat += readStep(rest);
        // If the text ends after a latitude, the step read here is 0 and the longitude stays that
        // of the previous point.
        lng += readStep(rest);
        // The signed casts bring back coordinates below 0, which the sums hold as large unsigned
        // numbers.
        points.add({static_cast<std::int32_t>(lat) / *scale, static_cast<std::int32_t>(lng) / *scale});
    }
    return points;
}

} // namespace kestrin::maplib::EncodeDecode
