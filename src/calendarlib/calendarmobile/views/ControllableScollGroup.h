#pragma once

#include "runtime/components/ScrollGroup.h"

namespace kestrin::calendarlib {

/// A viewport that can refuse to scroll in one direction. With both flags set it only refuses to go down.
class ControllableScollGroup : public ScrollGroup {
public:
    void setVerticalScrollPosition(double position) override
    {
        const bool refused = discardPlusVerticalScrollPosition
                                 ? position > verticalScrollPosition()
                                 : discardMinusVerticalScrollPosition && position < verticalScrollPosition();
        if (!refused) {
            ScrollGroup::setVerticalScrollPosition(position);
        }
    }

    bool discardMinusVerticalScrollPosition = false;
    bool discardPlusVerticalScrollPosition = false;
};

} // namespace kestrin::calendarlib
