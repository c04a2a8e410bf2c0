/*
 * Shows a hand in place of the system pointer by moving a holder to the pointer's position.
 * `setCursor` picks the hand, `showHand` puts it into the holder, and `updatePointer` then either
 * follows the pointer or gives the system's own back. The hands arrive later from their loaders,
 * and until then the holder stays empty.
 */
#include "maplib/tilemap/CursorManager.h"

#include "maplib/Config.h"
#include "runtime/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/input/PointerEvent.h"

#include <cmath>

namespace kestrin::maplib {

namespace {

/// A cursor is drawn at its own size, which for a pointer is about this.
constexpr QSizeF CURSOR_SIZE(32, 32);

} // namespace

CursorManager::CursorManager()
    : _grabCursorUrl(Config::CDN_URL + "grab.png"),
      _grabbingCursorUrl(Config::CDN_URL + "grabbing.png"),
      _holder(addNew<DisplayContainer>())
{
    // The hand lies under the pointer all the time, so it would otherwise catch the events meant
    // for the map beneath it.
    setPointerEnabled(false);
    setPointerChildren(false);
    addEventListener(REMOVED_FROM_STAGE, this, &CursorManager::leaveStage);
    restoreDefaultCursors();
}

void CursorManager::setCursor(Cursor id)
{
    // A repeated id ends here too, so a hand that was loaded or set in the meantime shows at the
    // next change of cursor.
    if (!_enabled || id == _currentId || !stage()) {
        return;
    }
    _currentId = id;
    if (id == CURSOR_DEFAULT) {
        showHand(nullptr);
    } else {
        showHand(id == CURSOR_GRAB ? _grabCursor : _grabbingCursor);
    }
}

void CursorManager::setEnabled(bool enabled)
{
    _enabled = enabled;
    // This also runs `updatePointer`, which brings the system pointer back when the layer is
    // disabled.
    setVisible(enabled);
}

void CursorManager::setVisible(bool visible)
{
    DisplayContainer::setVisible(visible);
    updatePointer();
}

void CursorManager::restoreDefaultCursors()
{
    loadCursor(_grabCursorLoader, _grabCursorUrl, _grabCursor);
    loadCursor(_grabbingCursorLoader, _grabbingCursorUrl, _grabbingCursor);
}

void CursorManager::setMapCursor(Cursor id)
{
    // Remembered even when `setCursor` turns the change down, so that `showMapCursor` can apply it
    // later.
    _mapCursor = id;
    showMapCursor();
}

void CursorManager::loadCursor(ImageLoader& loader, const QString& url,
                               std::shared_ptr<DisplayContainer>& cursor)
{
    loader.load(url, ImageLoader::largestFor(CURSOR_SIZE), [&loader, &cursor](const QImage& image) {
        // A failed load leaves the cursor as it was, so a hand that was there before stays in use.
        if (image.isNull()) {
            debugLog(loader.failure() + " Default player cursor will be used.");
            return;
        }
        cursor = std::make_shared<DisplayContainer>();
        cursor->addNew<Bitmap>(image);
    });
}

void CursorManager::showHand(const std::shared_ptr<DisplayContainer>& hand)
{
    _holder->removeAllChildren();
    if (hand) {
        // Puts the middle of the hand on the pointer, in whole pixels: a width of 33 gives -16.
        hand->setPosition({-std::floor(hand->width() / 2), -std::floor(hand->height() / 2)});
        _holder->addChild(hand);
    }
    updatePointer();
}

void CursorManager::updatePointer()
{
    Stage* const screen = stage();
    if (!screen) {
        return;
    }
    // Only a hand that can be seen may hide the system pointer, or a mouse on a touch build would have none.
    if (isVisible() && _holder->numChildren() > 0) {
        screen->addEventListener(PointerEvent::MOVE, this, &CursorManager::followPointer);
        // Called at once, or the hand would wait at its old place until the pointer next moves.
        followPointer();
    } else {
        screen->removeEventListeners(this);
        screen->setPointerVisible(true);
    }
}

void CursorManager::followPointer()
{
    _holder->setPosition(pointerPosition());
    if (Stage* const screen = stage()) {
        screen->setPointerVisible(false);
    }
}

void CursorManager::leaveStage()
{
    // Without this reset, a request for the same hand after a return to the stage would be turned
    // away as a repetition.
    _currentId = CURSOR_DEFAULT;
    showHand(nullptr);
}

} // namespace kestrin::maplib
