#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

#include <vector>

namespace kestrin::demo {

enum class LabelKind {
    Country,
    State,
    Sea,
    Town,
    Village,
    Shield,
    Street,
    Park,
    Water,
    Building,
    Place,
    School
};

/// A text on the map.
struct Label {
    LabelKind kind = LabelKind::Street;
    QString text;
    QPointF point;    ///< What it names, on the plane.
    QPointF offset;   ///< From there to the middle of the text, in pixels. A dot marks the point if not 0.
    double angle = 0; ///< Clockwise, in degrees.
    double width = 0; ///< Of the text, in pixels.
};

QFont labelFont(LabelKind kind, int zoom);

/// The labels of the whole world at a zoom, none overlapping another. As all tiles draw from this one list,
/// a label that crosses an edge goes on in the next tile.
const std::vector<Label>& labelsAt(int zoom);

} // namespace kestrin::demo
