#pragma once

#include "runtime/display/DisplayContainer.h"

namespace kestrin {
class TextField;
}

namespace kestrin::maplib {

/// A pale panel with a short message in its middle, as a tile shows until its picture arrives.
class UserMessaging : public DisplayContainer {
public:
    UserMessaging();

    void setText(const QString& text);
    void setSize(double width, double height);

private:
    void centerText();

    std::shared_ptr<TextField> _field;
    QSizeF _size;
};

} // namespace kestrin::maplib
