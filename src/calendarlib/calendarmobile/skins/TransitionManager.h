#pragma once

#include "calendarlib/calendarmobile/skins/TransitionConfig.h"
#include "runtime/time/Tween.h"

namespace kestrin {
class Bitmap;
class Group;
} // namespace kestrin

namespace kestrin::calendarlib {

/// Slides or fades from a picture of the old range to a picture of the new one, over the views that already
/// show the new range.
class TransitionManager : public Trackable {
public:
    TransitionManager(std::shared_ptr<Group> viewsGroup, std::shared_ptr<Group> transitionGroup,
                      std::shared_ptr<TransitionConfig> config);

    /// To be called while the views still show the old range.
    void handlePreviousTransition() { prepare(Direction::Previous); }
    void handleNextTransition() { prepare(Direction::Next); }
    /// To be called once the views show the new range. Does nothing unless a transition was prepared.
    void updateCompleteHandler();

    /// True from the capture of the old range until that of the new one.
    bool transitionInProgress() const { return _inProgress; }
    const Bitmap& transitionSourceImage() const { return *_sourceImage; }
    const Bitmap& transitionDestImage() const { return *_destImage; }

private:
    enum class Direction { Previous, Next };

    void prepare(Direction direction);
    void showViewsIn(Bitmap& image) const;
    void startTween();
    void showProgress(double progress);

    std::shared_ptr<Group> _viewsGroup;
    std::shared_ptr<Group> _transitionGroup;
    std::shared_ptr<TransitionConfig> _config;
    std::shared_ptr<Bitmap> _destImage;
    std::shared_ptr<Bitmap> _sourceImage;
    Direction _direction = Direction::Previous;
    bool _inProgress = false;
    Timer _start;
    Tween _tween{this};
};

} // namespace kestrin::calendarlib
