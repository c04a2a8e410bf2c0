#pragma once

#include "maplib/tilemap/pois/BasePinIcon.h"

namespace kestrin::maplib {

/// The default icon: a purple pin whose tip marks the point.
class PinMapIcon : public BasePinIcon {
public:
    static constexpr int MOBILE_WIDTH = 32;

    /// A mobile build starts at `MOBILE_WIDTH`, whatever is asked for.
    explicit PinMapIcon(int width = DEFAULT_WIDTH);

    /// A pin made with this width and label; the rest of its look is the default.
    std::shared_ptr<MapIcon> clone() const override;
};

} // namespace kestrin::maplib
