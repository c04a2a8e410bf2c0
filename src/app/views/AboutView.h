#pragma once

#include "app/content/Texts.h"
#include "app/views/TextView.h"

namespace kestrin::app {

/// What the app is built on, and its versions.
class AboutView : public TextView {
public:
    explicit AboutView(KestrinMobileApp& app) : TextView(app, "About this Application", aboutText) {}
};

} // namespace kestrin::app
