/*
 * Shows a picture that is loaded from an address and put into a bitmap child once it arrives.
 * Placing uses the nominal size, so it need not wait for the picture.
 */
#include "maplib/tilemap/controls/LogoControl.h"

#include "maplib/Constants.h"
#include "runtime/display/Bitmap.h"

namespace kestrin::maplib {

LogoControl::LogoControl(QString url, int width, int height)
    : _url(std::move(url)), _nominalSize(width, height), _picture(addNew<Bitmap>())
{
    setType(Constants::CONTROL_LOGO);
    setPrintable(true);
    if (!_url.isEmpty()) {
        setLogo(_url);
    }
}

void LogoControl::setLogo(const QString& url)
{
    // Replaces only the picture: the nominal size still bounds the request, and getUrl() keeps its
    // first value.
    _loader.load(url, ImageLoader::largestFor(_nominalSize),
                 [this](const QImage& image) { _picture->setImage(image); });
}

} // namespace kestrin::maplib
