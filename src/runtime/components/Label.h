#pragma once

#include "runtime/text/TextField.h"

namespace kestrin {

/// A plain text in one format, as components and skins show it. Setting what it already has costs nothing.
class Label : public TextField {
public:
    /// The text as it was given, even while it is shown cut.
    const QString& caption() const { return _caption; }
    /// Tells whether the text is another one.
    bool setCaption(const QString& caption);
    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);

    /// The box that the whole text needs on one line.
    QSizeF preferredSize() const;
    void setBounds(const QRectF& bounds);
    /// Gives the label its preferred size, but no more than the area's width, in the middle of the area.
    void centerIn(const QRectF& area);
    /// Ends a text that is wider than the box with "...", taking off whole characters as a reader sees them.
    /// The "..." stands outside every embedding, override and isolate that the cut leaves open.
    void truncateToFit();

private:
    double widthOf(const QString& text) const;

    QString _caption;
    TextFormat _format;
};

} // namespace kestrin
