#pragma once

#include <QString>

namespace kestrin {

/// The marks that close every embedding, override and isolate that the text opens and leaves open at its end,
/// innermost first: a PDI for each isolate, which also closes what was opened inside it, and a PDF for each
/// embedding or override outside any isolate. A line break closes nothing here, since a label lays out all of
/// its lines as one paragraph. Empty for a text that leaves none open.
QString closingMarksOf(QStringView text);

} // namespace kestrin
