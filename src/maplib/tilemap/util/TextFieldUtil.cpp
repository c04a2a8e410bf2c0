#include "maplib/tilemap/util/TextFieldUtil.h"

#include "runtime/text/CharacterBoundaries.h"
#include "runtime/text/OpenEmbeddings.h"
#include "runtime/text/TextField.h"

namespace kestrin::maplib::TextFieldUtil {

QString sizeTextField(TextField& field, double width, const QString& suffix)
{
    if (field.textWidth() <= width) {
        return field.htmlText();
    }

    // Every attempt lays the text out, and a service's text may be long, so halve the range of the places
    // where it may be cut.
    const QString text = field.text();
    std::vector<qsizetype> cuts = characterBoundaries(text);
    cuts.insert(cuts.begin(), 0);
    // The suffix follows the text, not the embeddings that the cut leaves open.
    const auto cutAt = [&](qsizetype cut) {
        const QString kept = text.left(cuts[size_t(cut)]);
        return kept + closingMarksOf(kept) + suffix;
    };
    qsizetype fitting = -1;
    auto tooLong = qsizetype(cuts.size());
    while (tooLong - fitting > 1) {
        const qsizetype cut = (fitting + tooLong) / 2;
        field.setText(cutAt(cut));
        (field.textWidth() <= width ? fitting : tooLong) = cut;
    }
    field.setText(fitting < 0 ? QString() : cutAt(fitting));
    return field.htmlText();
}

} // namespace kestrin::maplib::TextFieldUtil
