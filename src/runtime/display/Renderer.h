#pragma once

#include <QImage>
#include <QTransform>

#include <memory>
#include <vector>

class QPainter;

namespace kestrin {

class DisplayObject;

/// The pixels of an object that is cached, has effects or is composed as a group.
struct Layer {
    QImage image;
    /// The scale and turn that it was rendered under.
    QTransform shape;
    /// Where the image lies, in device pixels from the object's origin.
    QRectF area;
};

/// What objects that look alike have in common: a picture of the whole of any of them, rendered when one is
/// first painted, which then serves wherever each of them is; one for each of a few scales and turns.
struct SharedLook {
    std::vector<std::unique_ptr<Layer>> layers;
};

/// Paints one picture of a display tree. It first flattens the tree into a list of steps in device pixels,
/// leaving out what is beyond the view; then it paints the steps that no opaque step above them covers.
class Renderer {
public:
    /// Paints an area of the object's own coordinates at the painter's origin.
    static void render(QPainter& painter, const DisplayObject& object, const QRectF& area,
                       const QColor& background);

private:
    /// Where an object goes and how it shows there.
    struct Placement {
        QTransform transform;
        double opacity = 1;
        QRect clip;
    };

    /// Either a blit of `image` to `area`, or the painting of an object's own content.
    struct Step {
        const DisplayObject* content = nullptr;
        QImage image;
        Placement placement;
        QRect area;
        /// What the step covers opaquely.
        QRect cover;
        bool erases = false;
        bool hidden = false;
    };

    Renderer(QSize size, double pixelRatio, bool insideLayer);

    void addObject(const DisplayObject& object, const Placement& parent);
    void addInside(const DisplayObject& object, Placement placement);
    void addContent(const DisplayObject& object, const Placement& placement);
    void addLayer(const DisplayObject& object, const Placement& placement, const QRectF& bounds);
    /// Returns false when the object has no look of its own, or one too large to be kept whole.
    bool addSharedLayer(const DisplayObject& object, const Placement& placement, const QRectF& bounds);
    void addBlit(const QImage& image, QPointF position, const Placement& placement);
    QImage renderLayer(const DisplayObject& object, const QTransform& shape, const QRectF& area) const;

    /// Marks the steps that cannot be seen, and returns what no step covers.
    QRegion hideCoveredSteps();
    void paint(QPainter& painter, const QColor& background);

    QRect _view;
    double _pixelRatio;
    bool _insideLayer;
    std::vector<Step> _steps;
};

} // namespace kestrin
