#pragma once

#include <QString>

namespace kestrin::maplib {

/// A width and a height in whole pixels.
struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;

    /// The height comes first: 7 by 5 reads "5,7".
    QString toString() const { return QString::number(height) + ',' + QString::number(width); }
};

} // namespace kestrin::maplib
