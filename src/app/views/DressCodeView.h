#pragma once

#include "app/content/Texts.h"
#include "app/views/TextView.h"

namespace kestrin::app {

/// The school's dress code.
class DressCodeView : public TextView {
public:
    explicit DressCodeView(KestrinMobileApp& app) : TextView(app, "Kestrin Dress Code", dressCodeText) {}
};

} // namespace kestrin::app
