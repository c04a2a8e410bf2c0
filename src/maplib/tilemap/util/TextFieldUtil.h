#pragma once

#include <QString>

namespace kestrin {
class TextField;
}

namespace kestrin::maplib::TextFieldUtil {

/// Cuts a text that is wider than `width`, by whole characters as a reader sees them, until it fits with the
/// suffix behind it, which costs it its markup. The suffix stands outside every embedding, override and
/// isolate that the cut leaves open. Returns the field's HTML text.
QString sizeTextField(TextField& field, double width, const QString& suffix);

} // namespace kestrin::maplib::TextFieldUtil
