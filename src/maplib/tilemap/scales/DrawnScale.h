#pragma once

#include "runtime/display/DisplayContainer.h"

namespace kestrin {
class TextField;
}

namespace kestrin::maplib {

/// One bar of the scale: a white box of some length in pixels, with a distance written on it.
class DrawnScale : public DisplayContainer {
public:
    explicit DrawnScale(const QString& label, int length = 0);

    void update(const QString& label, int length);

    QString label() const;
    int length() const { return _length; }

private:
    std::shared_ptr<TextField> _label;
    int _length = 0;
};

} // namespace kestrin::maplib
