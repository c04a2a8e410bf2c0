/*
 * Walks a text once with a stack of the directional marks still open, noting for each only whether
 * it is an isolate, and turns what remains into closing marks.
 */
#include "runtime/text/OpenEmbeddings.h"

#include <algorithm>
#include <vector>

namespace kestrin {
namespace {

constexpr char16_t LEFT_TO_RIGHT_EMBEDDING = 0x202A;
constexpr char16_t RIGHT_TO_LEFT_EMBEDDING = 0x202B;
constexpr char16_t POP_DIRECTIONAL_FORMATTING = 0x202C;
constexpr char16_t LEFT_TO_RIGHT_OVERRIDE = 0x202D;
constexpr char16_t RIGHT_TO_LEFT_OVERRIDE = 0x202E;
constexpr char16_t LEFT_TO_RIGHT_ISOLATE = 0x2066;
constexpr char16_t RIGHT_TO_LEFT_ISOLATE = 0x2067;
constexpr char16_t FIRST_STRONG_ISOLATE = 0x2068;
constexpr char16_t POP_DIRECTIONAL_ISOLATE = 0x2069;

} // namespace

QString closingMarksOf(QStringView text)
{
    // Whether each thing that is open, outermost first, is an isolate.
    std::vector<bool> open;
    // The number of true entries in `open`; while it is above zero, the search for an isolate
    // below is sure to find one.
    qsizetype isolates = 0;
    for (const QChar character : text) {
        switch (character.unicode()) {
        case LEFT_TO_RIGHT_EMBEDDING:
        case RIGHT_TO_LEFT_EMBEDDING:
        case LEFT_TO_RIGHT_OVERRIDE:
        case RIGHT_TO_LEFT_OVERRIDE:
            open.push_back(false);
            break;
        case LEFT_TO_RIGHT_ISOLATE:
        case RIGHT_TO_LEFT_ISOLATE:
        case FIRST_STRONG_ISOLATE:
            open.push_back(true);
            ++isolates;
            break;
        case POP_DIRECTIONAL_FORMATTING:
            // One that an isolate encloses does not reach outside it.
            if (!open.empty() && !open.back()) {
                open.pop_back();
            }
            break;
        case POP_DIRECTIONAL_ISOLATE:
            if (isolates > 0) {
                // `base() - 1` turns the reverse iterator into the position of the innermost
                // isolate itself, so that isolate goes together with everything opened after it.
                open.erase(std::find(open.rbegin(), open.rend(), true).base() - 1, open.end());
                --isolates;
            }
            break;
        default:
            break;
        }
    }
    // With RLE, LRI and LRE open, the stack is false, true, false: one entry stands before the
    // first isolate, so the result is one PDI, then one PDF.
    const auto outsideIsolates = std::find(open.begin(), open.end(), true) - open.begin();
    return QString(isolates, QChar(POP_DIRECTIONAL_ISOLATE)) +
           QString(outsideIsolates, QChar(POP_DIRECTIONAL_FORMATTING));
}

} // namespace kestrin
