#include "maplib/tilemap/util/TextFieldUtil.h"

#include "runtime/text/TextField.h"

namespace kestrin::maplib::TextFieldUtil {

namespace {

/// The first `length` code units, less one where that would part a surrogate pair.
QString beginningOf(const QString& text, qsizetype length)
{
    return text.left(length > 0 && text[length - 1].isHighSurrogate() ? length - 1 : length);
}

} // namespace

QString sizeTextField(TextField& field, double width, const QString& suffix)
{
    if (field.textWidth() <= width) {
        return field.htmlText();
    }

    // Every attempt lays the text out, and a service's text may be long, so halve the range.
    const QString text = field.text();
    qsizetype fitting = -1;
    qsizetype tooLong = text.size() + 1;
    while (tooLong - fitting > 1) {
        const qsizetype length = (fitting + tooLong) / 2;
        field.setText(beginningOf(text, length) + suffix);
        (field.textWidth() <= width ? fitting : tooLong) = length;
    }
    field.setText(fitting < 0 ? QString() : beginningOf(text, fitting) + suffix);
    return field.htmlText();
}

} // namespace kestrin::maplib::TextFieldUtil
