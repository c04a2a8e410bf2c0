/*
 * Animates a change of range with two pictures of the views, one from before and one from after.
 * prepare must run while the old range is still on screen, and updateCompleteHandler once the new
 * one has been laid out; the flag _inProgress links the two. The tween then moves or fades the
 * pictures, and at its end the group that holds them is hidden.
 */
#include "calendarlib/calendarmobile/skins/TransitionManager.h"

#include "runtime/components/Group.h"
#include "runtime/display/Bitmap.h"

#include <cmath>
#include <utility>

namespace kestrin::calendarlib {

namespace {

constexpr double MS_PER_SECOND = 1000;

} // namespace

TransitionManager::TransitionManager(std::shared_ptr<Group> viewsGroup,
                                     std::shared_ptr<Group> transitionGroup,
                                     std::shared_ptr<TransitionConfig> config)
    : _viewsGroup(std::move(viewsGroup)),
      _transitionGroup(std::move(transitionGroup)),
      _config(std::move(config)),
      _destImage(_transitionGroup->addNew<Bitmap>()),
      _sourceImage(_transitionGroup->addNew<Bitmap>()),
      _start(
          this, FRAME_INTERVAL, [this] { startTween(); }, 1)
{
    _transitionGroup->setShown(false);
    _transitionGroup->setClipsContent(true);
}

void TransitionManager::prepare(Direction direction)
{
    _direction = direction;
    if (_config->transitionPreviousNextType() == TransitionConfig::NONE) {
        return;
    }
    // A new change can come while the last one still runs. Without these stops, the old tween
    // would go on moving the pictures and then hide the group.
    _start.stop();
    _tween.stop();
    showViewsIn(*_sourceImage);
    _destImage->setVisible(false);
    _transitionGroup->setVisible(true);
    _inProgress = true;
}

void TransitionManager::updateCompleteHandler()
{
    // The flag is cleared as it is read, so only the first update after prepare starts an
    // animation and later ones pass by.
    if (std::exchange(_inProgress, false)) {
        showViewsIn(*_destImage);
        // Sets the starting position at once; until the first tween step the new picture would
        // otherwise lie at x 0, fully opaque.
        showProgress(0);
        _start.start();
    }
}

void TransitionManager::showViewsIn(Bitmap& image) const
{
    // Whole pixels, and at least one each way so that the capture is never empty: 799.6 by 0
    // becomes 799 by 1.
    const QSizeF size(std::floor(_viewsGroup->width()), std::floor(_viewsGroup->height()));
    image.setImage(capture(*_viewsGroup, {{}, size.expandedTo({1, 1})}, Qt::white));
    image.setSmoothing(_config->useSmoothing);
    // Position and alpha are reset because the last transition may have been of the other type,
    // which leaves them changed.
    image.setX(0);
    image.setAlpha(1);
    image.setVisible(true);
}

void TransitionManager::startTween()
{
    // A duration of 0.5 runs for 500 ms.
    _tween.start(
        _config->transitionPreviousNextDuration * MS_PER_SECOND, QEasingCurve::OutQuad,
        [this](double progress) { showProgress(progress); }, [this] { _transitionGroup->setVisible(false); });
}

void TransitionManager::showProgress(double progress)
{
    if (_config->transitionPreviousNextType() == TransitionConfig::FADE) {
        _sourceImage->setAlpha(1 - progress);
        _destImage->setAlpha(progress);
        return;
    }
    // At a width of 800, going to the previous range moves the old picture from 0 to 800 and the
    // new one from -800 to 0; going to the next mirrors this.
    const double travel = _direction == Direction::Previous ? _viewsGroup->width() : -_viewsGroup->width();
    _sourceImage->setX(std::round(travel * progress));
    // Derived from the rounded position of the old picture, so that the distance between the two
    // stays the same at every step.
    _destImage->setX(_sourceImage->x() - travel);
}

} // namespace kestrin::calendarlib
