#pragma once

#include "app/navigation/View.h"

namespace kestrin::app {

/// A screen of one fixed text in simple HTML.
class TextView : public View {
protected:
    /// `text` writes the HTML for a base font size.
    TextView(KestrinMobileApp& app, const QString& title, QString (*text)(int baseSize));
};

} // namespace kestrin::app
