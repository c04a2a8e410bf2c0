#pragma once

namespace kestrin::maplib {

/// The numbers of the map view's logo slots.
struct LogoType {
    static constexpr int LOGO_ZV_LOGO = 0;
    static constexpr int LOGO_ZV_SCALES = 1;
};

} // namespace kestrin::maplib
