#pragma once

#include "app/navigation/View.h"

namespace kestrin::app {

/// The school's offices, with their phone numbers and e-mail addresses.
class ContactsView : public View {
public:
    explicit ContactsView(KestrinMobileApp& app);
};

} // namespace kestrin::app
