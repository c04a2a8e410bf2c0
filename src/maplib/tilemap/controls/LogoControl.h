#pragma once

#include "maplib/tilemap/controls/Control.h"
#include "runtime/net/ImageLoader.h"

namespace kestrin {
class Bitmap;
}

namespace kestrin::maplib {

/// A control that shows one picture. It is placed by the size given here, whatever the picture's own.
class LogoControl : public Control {
public:
    explicit LogoControl(QString url = {}, int width = 0, int height = 0);

    /// Loads another picture, of at most a few times the nominal size. One that fails to load leaves the
    /// control empty.
    void setLogo(const QString& url);

    /// The address given at construction.
    const QString& getUrl() const { return _url; }
    int getWidth() const override { return _nominalSize.width(); }
    int getHeight() const override { return _nominalSize.height(); }

private:
    QString _url;
    QSize _nominalSize;
    std::shared_ptr<Bitmap> _picture;
    ImageLoader _loader{this};
};

} // namespace kestrin::maplib
