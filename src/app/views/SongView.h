/*
 * Shows the text of the school song, with all layout left to the base class.
 */
#pragma once

#include "app/content/Texts.h"
#include "app/views/TextView.h"

namespace kestrin::app {

/// The school's prayer.
class SongView : public TextView {
public:
    explicit SongView(KestrinMobileApp& app) : TextView(app, "Kestrin School Song", songText) {}
};

} // namespace kestrin::app
