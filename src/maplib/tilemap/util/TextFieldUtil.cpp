#include "maplib/tilemap/util/TextFieldUtil.h"

#include "runtime/text/TextCut.h"
#include "runtime/text/TextField.h"

namespace kestrin::maplib::TextFieldUtil {

QString sizeTextField(TextField& field, double width, const QString& suffix)
{
    if (field.textWidth() <= width) {
        return field.htmlText();
    }
    // Every try lays the text out, and a service's text may be long, so few tries are made.
    const std::optional<QString> fitting = longestFittingCut(field.text(), suffix, [&](const QString& cut) {
        field.setText(cut);
        return field.textWidth() <= width;
    });
    field.setText(fitting.value_or(QString()));
    return field.htmlText();
}

} // namespace kestrin::maplib::TextFieldUtil
