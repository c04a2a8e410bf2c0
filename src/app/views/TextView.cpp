/*
 * Fills one scrolling card with an HTML text, written once at construction for the screen's
 * density: a density of 160 gets the base size 16, while 240 and 320 get 26.
 */
#include "app/views/TextView.h"

#include "app/widgets/Controls.h"
#include "runtime/platform/Platform.h"

namespace kestrin::app {

TextView::TextView(KestrinMobileApp& app, const QString& title, QString (*text)(int baseSize))
    : View(app, title)
{
    QLabel* taInfo = addHtmlLabel(addCard(addScrollingColumn(contentLayout())), "taInfo");
    setSimpleHtml(*taInfo, text(platform().density < 240 ? 16 : 26));
}

} // namespace kestrin::app
