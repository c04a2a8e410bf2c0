#pragma once

#include "runtime/components/Component.h"

namespace kestrin {

/// A window onto children that may be taller than it. The owner places the children in content coordinates.
class ScrollGroup : public Component {
public:
    /// The content's y at the top of the window.
    double verticalScrollPosition() const { return _scrollPosition; }
    /// Stops at both ends of the content.
    virtual void setVerticalScrollPosition(double position);
    double maxVerticalScrollPosition() const;

    void setContentHeight(double contentHeight);

protected:
    void resized() override { scrollTo(_scrollPosition); }

private:
    void scrollTo(double position);

    double _scrollPosition = 0;
    double _contentHeight = 0;
};

} // namespace kestrin
