#pragma once

#include "runtime/Error.h"

#include <QString>

#include <cstdint>

namespace kestrin::maplib::CommonUtil {

/// A whole percentage, halves going up. Not finite for a whole of 0.
double calcPercentage(double part, double whole);

/// The angle between a movement and the horizontal, in whole degrees from 0 to 90.
/// It is coarse for a short movement, and NaN for one too short to have a direction.
double panAngle(double x1, double y1, double x2, double y2);

/// Whether the text holds something that looks like a tag.
bool hasHtmlText(const QString& text);

/// For example "0xfffacd".
QString uintToHexString(std::uint32_t value);

/// Reads hexadecimal digits, with or without "0x", and keeps the low 32 bits. Any other text gives 0.
std::uint32_t hexStringToUint(const QString& text);

/// Raises unless the object's className() is the given one, or there is no object and that is allowed.
template <typename Object>
bool zvIsClass(const QString& className, const Object* object, bool allowNull)
{
    if (!object) {
        return allowNull ? true : throw Error("NullPointerException");
    }
    if constexpr (requires { object->className(); }) {
        if (object->className() == className) {
            return true;
        }
    }
    throw Error("InvalidClassException");
}

} // namespace kestrin::maplib::CommonUtil
