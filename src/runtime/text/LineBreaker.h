#pragma once

#include <QTextLayout>

#include <vector>

namespace kestrin {

/// Makes a layout's lines one after another, between its `beginLayout` and `endLayout`: each as long as the
/// width allows, broken at a word boundary, and inside a word only where that word alone is longer than a
/// line, and always where two characters as a reader sees them meet. The layout keeps its other text
/// options.
class LineBreaker {
public:
    LineBreaker(QTextLayout& layout, double width);

    /// The next line, for the caller to place; an invalid one after the last.
    QTextLine nextLine();

private:
    /// Ends the line where a character as a reader sees it ends, if Qt ended it inside one.
    void endOnWholeCharacter(QTextLine& line);

    QTextLayout& _layout;
    double _width;
    QTextOption _atWords;
    QTextOption _anywhere;
    /// The positions after which Qt may end a line, in order, and the end of the text.
    std::vector<int> _breaks;
    std::vector<int>::const_iterator _wordEnd;
    /// Where the characters end, found when a line first ends before the text does.
    std::vector<qsizetype> _characterEnds;
    int _lineStart = 0;
};

} // namespace kestrin
