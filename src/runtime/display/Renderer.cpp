/*
 * Flattens a tree of display objects into a list of steps in painting order, then paints those
 * that later opaque steps do not hide. `addObject` skips what cannot be seen and chooses between
 * adding an object's parts directly, through `addInside`, and rendering it to an image first,
 * through `addLayer`; such an image is made by a nested renderer with `_insideLayer` set.
 * Placements, clips and areas are in device pixels. Steps point to the objects whose content they
 * paint, so the objects must stay alive until `paint` is done.
 */
#include "runtime/display/Renderer.h"

#include "runtime/Numbers.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace kestrin {
namespace {

/// How far beyond the view a layer is rendered, so that it can be dragged a while before it is rendered
/// again.
constexpr double LAYER_MARGIN = 256;
/// A shared look is rendered whole, so only a small one is shared: an icon, not a picture of the map.
constexpr double LARGEST_SHARED_SIDE = 512;
/// Beyond so many scales and turns of one look, an object is rendered on its own.
constexpr size_t MOST_SHARED_SHAPES = 4;
/// Room for antialiasing and pixel hinting around an object's bounds.
constexpr double EDGE_MARGIN = 1;

QPointF wholePixel(QPointF point)
{
    return {roundHalfUp(point.x()), roundHalfUp(point.y())};
}

QRectF wholePixelsAround(const QRectF& rect)
{
    return {QPointF(std::floor(rect.left()), std::floor(rect.top())),
            QPointF(std::ceil(rect.right()), std::ceil(rect.bottom()))};
}

QRect wholePixelsWithin(const QRectF& rect)
{
    // Rounds inwards, because a pixel that is covered in part must not hide what is beneath: 10.2
    // to 20.8 becomes 11 to 20. A sliver within one pixel comes out empty.
    const int left = toInt(std::ceil(rect.left()));
    const int top = toInt(std::ceil(rect.top()));
    return {left, top, toInt(std::floor(rect.right())) - left, toInt(std::floor(rect.bottom())) - top};
}

bool isUpright(const QTransform& transform)
{
    // False for a quarter turn as well, which Qt counts as a rotation.
    return transform.type() <= QTransform::TxScale;
}

void blit(QPainter& painter, const QImage& image, const QRect& area)
{
    if (image.devicePixelRatio() == 1) {
        painter.drawImage(area.topLeft(), image);
    } else {
        // Drawn at a point, an image would shrink by its own pixel ratio; the area keeps one image
        // pixel to one device pixel.
        painter.drawImage(area, image);
    }
}

} // namespace

void Renderer::render(QPainter& painter, const DisplayObject& object, const QRectF& area,
                      const QColor& background)
{
    const double ratio = painter.device()->devicePixelRatio();
    Renderer renderer(QRectF({}, area.size() * ratio).toAlignedRect().size(), ratio, false);
    if (!object.paintBounds().isNull()) {
        // The object is entered directly, so its own transform, opacity and effects are left out;
        // `area` is in its own coordinates.
        renderer.addInside(
            object, {QTransform::fromScale(ratio, ratio).translate(-area.x(), -area.y()), 1, renderer._view});
    }
    renderer.paint(painter, background);
}

Renderer::Renderer(QSize size, double pixelRatio, bool insideLayer)
    : _view({}, size), _pixelRatio(pixelRatio), _insideLayer(insideLayer)
{
}

void Renderer::addObject(const DisplayObject& object, const Placement& parent)
{
    if (!object.isVisible() || object.isMask() || object.alpha() == 0 || object.paintBounds().isEmpty()) {
        return;
    }
    // The object's transform applies first, then its parent's. Opacities multiply: 0.5 within 0.5
    // gives 0.25.
    const Placement placement{object.transform() * parent.transform, object.alpha() * parent.opacity,
                              parent.clip};
    // Effects do not grow with the object, so their reach is added after mapping and scaled by the
    // pixel ratio alone.
    const QRectF bounds = grown(placement.transform.mapRect(object.paintBounds()),
                                (effectReach(object.effects()) + EDGE_MARGIN) * _pixelRatio);
    if (!isFinite(bounds) || !bounds.intersects(placement.clip)) {
        return;
    }
    // Inside a layer, which is kept as a whole, nothing gains from being cached a second time.
    if ((object.cacheAsBitmap() && !_insideLayer) || !object.effects().empty() ||
        object.blendMode() != BlendMode::Normal) {
        addLayer(object, placement, bounds);
    } else {
        addInside(object, placement);
    }
}

void Renderer::addInside(const DisplayObject& object, Placement placement)
{
    if (const auto clip = object.clipArea()) {
        // `placement` is a copy, so the narrower clip holds for the content and children but not
        // for siblings. A turned clip becomes the upright rectangle around it.
        placement.clip = (placement.transform.mapRect(*clip) & QRectF(placement.clip)).toRect();
    }
    addContent(object, placement);
    for (const auto& child : object.children()) {
        addObject(*child, placement);
    }
}

void Renderer::addContent(const DisplayObject& object, const Placement& placement)
{
    const QRectF content = object.contentBounds();
    if (content.isEmpty()) {
        return;
    }
    const QTransform& transform = placement.transform;
    const QRectF bounds = transform.mapRect(content);
    const QRect area = (grown(bounds, EDGE_MARGIN * _pixelRatio) & QRectF(placement.clip)).toAlignedRect();
    if (area.isEmpty()) {
        return;
    }
    const QImage* image = object.contentImage();
    // An image shown at exactly its own resolution is copied pixel by pixel. Anything scaled,
    // turned or mirrored is painted as content instead.
    if (image && isUpright(transform) && transform.m11() == image->devicePixelRatio() &&
        transform.m22() == transform.m11()) {
        addBlit(*image, wholePixel(bounds.topLeft()), placement);
        return;
    }
    Step& step = _steps.emplace_back(Step{.content = &object, .placement = placement, .area = area});
    // Content that is translucent or turned leaves `cover` empty, so it hides nothing.
    if (placement.opacity == 1 && isUpright(transform) && object.isContentOpaque()) {
        step.cover = wholePixelsWithin(bounds & QRectF(placement.clip));
    }
}

void Renderer::addLayer(const DisplayObject& object, const Placement& placement, const QRectF& bounds)
{
    const bool erases = object.blendMode() == BlendMode::Erase;
    // Outside a layer an erasing object is dropped; inside one it cuts its shape out of that
    // layer's picture.
    if ((erases && !_insideLayer) ||
        (!erases && !_insideLayer && addSharedLayer(object, placement, bounds))) {
        return;
    }
    // A layer sits on whole pixels, so that it serves wherever the object is moved.
    const QTransform& transform = placement.transform;
    const QPointF exactOrigin(transform.dx(), transform.dy());
    const QPointF origin = wholePixel(exactOrigin);
    // The shape leaves out the position, so a moved object can still match its kept layer.
    const QTransform shape(transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0);
    const QRectF whole = bounds.translated(-exactOrigin);
    const QRectF view = QRectF(placement.clip).translated(-origin);
    // Half a pixel is taken off so that small rounding differences do not make a kept layer look
    // too small.
    const QRectF needed = grown(whole, -EDGE_MARGIN / 2) & view;
    if (needed.isEmpty()) {
        return;
    }

    std::unique_ptr<Layer> passing;
    // Outside a layer the picture is kept with the object for the next rendering; inside one it is
    // held just for this call.
    std::unique_ptr<Layer>& layer = _insideLayer ? passing : object.layer();
    // A layer is reused at the same scale and turn as long as it holds all that is in view.
    // Content is not compared, so a layer must be dropped when its object changes.
    if (!layer || !qFuzzyCompare(layer->shape, shape) || !layer->area.contains(needed)) {
        // The old picture goes first, so that a large object never holds two.
        layer.reset();
        // Within a layer, the margin brings in pixels beyond the view whose blur or shadow falls
        // into it.
        const double margin = _insideLayer ? effectReach(object.effects()) : LAYER_MARGIN;
        const QRectF area = wholePixelsAround(whole & grown(view, margin * _pixelRatio));
        layer = std::make_unique<Layer>(Layer{renderLayer(object, shape, area), shape, area});
    }
    addBlit(layer->image, origin + layer->area.topLeft(), placement);
    // Relies on `addBlit` having just added exactly one step.
    _steps.back().erases = erases;
}

bool Renderer::addSharedLayer(const DisplayObject& object, const Placement& placement, const QRectF& bounds)
{
    SharedLook* look = object.sharedLook();
    if (!look || bounds.width() > LARGEST_SHARED_SIDE * _pixelRatio ||
        bounds.height() > LARGEST_SHARED_SIDE * _pixelRatio) {
        return false;
    }
    const QTransform& transform = placement.transform;
    const QPointF exactOrigin(transform.dx(), transform.dy());
    const QTransform shape(transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0);
    const QRectF whole = bounds.translated(-exactOrigin);
    const QRectF needed = grown(whole, -EDGE_MARGIN / 2);
    auto layer = std::ranges::find_if(look->layers, [&](const auto& each) {
        return qFuzzyCompare(each->shape, shape) && each->area.contains(needed);
    });
    if (layer == look->layers.end()) {
        // When all places are taken, none is freed; the caller falls back to a layer of the
        // object's own.
        if (look->layers.size() == MOST_SHARED_SHAPES) {
            return false;
        }
        const QRectF area = wholePixelsAround(whole);
        layer = look->layers.insert(look->layers.end(), std::make_unique<Layer>(Layer{
                                                            renderLayer(object, shape, area), shape, area}));
    }
    // The shared picture replaces the object's own, whose memory is released.
    object.layer().reset();
    addBlit((*layer)->image, wholePixel(exactOrigin) + (*layer)->area.topLeft(), placement);
    return true;
}

void Renderer::addBlit(const QImage& image, QPointF position, const Placement& placement)
{
    const QRect area(QPoint(toInt(position.x()), toInt(position.y())), image.size());
    // Layers have an alpha channel, so they never count as cover, even where they are fully
    // painted.
    const bool opaque = placement.opacity == 1 && !image.hasAlphaChannel();
    _steps.push_back({.image = image,
                      .placement = placement,
                      .area = area,
                      .cover = opaque ? area & placement.clip : QRect()});
}

QImage Renderer::renderLayer(const DisplayObject& object, const QTransform& shape, const QRectF& area) const
{
    QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // An image that could not be made is passed on; its step has no area, and `hideCoveredSteps`
    // hides it.
    if (image.isNull()) {
        return image;
    }
    image.fill(Qt::transparent);
    // The ratio makes the image act as a screen of that density while it is painted. It goes back
    // to 1 below, so that effects and `blit` work in plain pixels.
    image.setDevicePixelRatio(_pixelRatio);
    {
        Renderer renderer(image.size(), _pixelRatio, true);
        // Opacity starts at 1 here, because the object's own is applied when the finished picture
        // is drawn; overlapping parts then fade as one.
        renderer.addInside(object,
                           {shape * QTransform::fromTranslate(-area.x(), -area.y()), 1, renderer._view});
        QPainter painter(&image);
        renderer.paint(painter, Qt::transparent);
    }
    image.setDevicePixelRatio(1);
    applyEffects(image, object.effects(), _pixelRatio);
    return image;
}

QRegion Renderer::hideCoveredSteps()
{
    // Goes from the topmost step down, taking away what opaque steps cover. A step is hidden once
    // nothing of its area is left, so an opaque image over the whole view hides all steps before
    // it. What remains at the end is where the background can show.
    QRegion uncovered(_view);
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
        step->hidden = !uncovered.intersects(step->area);
        if (!step->hidden && !step->cover.isEmpty()) {
            uncovered -= step->cover;
        }
    }
    return uncovered;
}

void Renderer::paint(QPainter& painter, const QColor& background)
{
    const QRegion uncovered = hideCoveredSteps();
    // Cancels the device's pixel ratio, so that one unit is one device pixel, as in the steps.
    const QTransform devicePixels =
        QTransform::fromScale(1 / _pixelRatio, 1 / _pixelRatio) * painter.worldTransform();
    painter.save();
    painter.setWorldTransform(devicePixels);
    if (background.alpha() > 0) {
        for (const QRect& rect : uncovered) {
            painter.fillRect(rect, background);
        }
    }
    QRect clip = _view;
    for (const Step& step : _steps) {
        if (step.hidden) {
            continue;
        }
        // `clip` follows the painter's clip, so that it is set again just when it changes. It is
        // set before the content's transform, since it is in device pixels.
        if (step.placement.clip != clip) {
            clip = step.placement.clip;
            painter.setClipRect(clip);
        }
        painter.setOpacity(step.placement.opacity);
        if (step.content) {
            // Keeps the transform, and whatever `paintContent` sets, from reaching the next step.
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setWorldTransform(step.placement.transform * devicePixels);
            step.content->paintContent(painter);
            painter.restore();
        } else if (step.erases) {
            // Takes away what is already painted, in proportion to the image's alpha; its colours
            // do not matter.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            blit(painter, step.image, step.area);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        } else {
            blit(painter, step.image, step.area);
        }
    }
    painter.restore();
}

} // namespace kestrin
