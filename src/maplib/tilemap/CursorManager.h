#pragma once

#include "runtime/display/DisplayContainer.h"
#include "runtime/net/ImageLoader.h"

namespace kestrin::maplib {

/// The map's topmost layer, which replaces the system pointer by an open or a closed hand.
/// It takes no pointer events. While it is hidden the switching goes on, but the system pointer stays.
class CursorManager : public DisplayContainer {
public:
    enum Cursor { CURSOR_DEFAULT = 0, CURSOR_GRAB = 1, CURSOR_GRABBING = 2 };

    /// Starts to load the two hands.
    CursorManager();

    /// Does nothing while the layer is disabled or on no stage. A hand that has not arrived shows as the
    /// system pointer.
    void setCursor(Cursor id);
    Cursor currentId() const { return _currentId; }

    bool enabled() const { return _enabled; }
    /// Also shows or hides the layer.
    void setEnabled(bool enabled);
    void setVisible(bool visible) override;

    const std::shared_ptr<DisplayContainer>& grabCursor() const { return _grabCursor; }
    const std::shared_ptr<DisplayContainer>& grabbingCursor() const { return _grabbingCursor; }
    void setGrabCursor(std::shared_ptr<DisplayContainer> cursor) { _grabCursor = std::move(cursor); }
    void setGrabbingCursor(std::shared_ptr<DisplayContainer> cursor) { _grabbingCursor = std::move(cursor); }

    /// Loads the platform's two hands again; each replaces its cursor when it arrives.
    void restoreDefaultCursors();

    // Library-internal

    /// Shows a cursor and remembers it as the one that belongs over the bare map: the closed hand from a
    /// press on, the open hand from a release on.
    void setMapCursor(Cursor id);
    /// Goes back to that cursor, as when the pointer leaves a control, a pin or a window.
    void showMapCursor() { setCursor(_mapCursor); }

private:
    void loadCursor(ImageLoader& loader, const QString& url, std::shared_ptr<DisplayContainer>& cursor);
    void showHand(const std::shared_ptr<DisplayContainer>& hand);
    void updatePointer();
    void followPointer();
    void leaveStage();

    QString _grabCursorUrl;
    QString _grabbingCursorUrl;
    ImageLoader _grabCursorLoader{this};
    ImageLoader _grabbingCursorLoader{this};
    std::shared_ptr<DisplayContainer> _grabCursor;
    std::shared_ptr<DisplayContainer> _grabbingCursor;
    std::shared_ptr<DisplayContainer> _holder;
    Cursor _currentId = CURSOR_DEFAULT;
    Cursor _mapCursor = CURSOR_GRAB;
    bool _enabled = true;
};

} // namespace kestrin::maplib
