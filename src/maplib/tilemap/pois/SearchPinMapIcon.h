#pragma once

#include "maplib/tilemap/pois/BasePinIcon.h"

namespace kestrin::maplib {

/// The pin of a search result: lighter, with a longer tail, and with its head on the point.
class SearchPinMapIcon : public BasePinIcon {
public:
    explicit SearchPinMapIcon(int width = DEFAULT_WIDTH);

    /// A pin made with this width and label; the rest of its look is the default.
    std::shared_ptr<MapIcon> clone() const override;
};

} // namespace kestrin::maplib
