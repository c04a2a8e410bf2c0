#include "maplib/tilemap/draw/LineSimplifier.h"

#include <QLineF>

#include <algorithm>
#include <utility>
#include <vector>

namespace kestrin::maplib {

namespace {

/// How far a point lies from the stretch between two others; a point beyond an end measures to that end.
double distanceFromStretch(QPointF point, QPointF from, QPointF to)
{
    const QPointF along = to - from;
    const double lengthSquared = QPointF::dotProduct(along, along);
    const double share = lengthSquared > 0
                             ? std::clamp(QPointF::dotProduct(point - from, along) / lengthSquared, 0.0, 1.0)
                             : 0;
    return QLineF(point, from + share * along).length();
}

} // namespace

QPolygonF simplifiedLine(const QPolygonF& line, double tolerance)
{
    if (line.size() <= 2) {
        return line;
    }
    std::vector<bool> kept(line.size(), false);
    kept.front() = kept.back() = true;
    // Stretches still to be looked at, by the indexes of their ends
    std::vector<std::pair<qsizetype, qsizetype>> stretches{{0, line.size() - 1}};
    while (!stretches.empty()) {
        const auto [first, last] = stretches.back();
        stretches.pop_back();
        double farthest = tolerance;
        qsizetype corner = 0;
        for (qsizetype i = first + 1; i < last; ++i) {
            if (const double distance = distanceFromStretch(line[i], line[first], line[last]);
                distance > farthest) {
                farthest = distance;
                corner = i;
            }
        }
        if (corner > 0) {
            kept[corner] = true;
            stretches.emplace_back(first, corner);
            stretches.emplace_back(corner, last);
        }
    }
    QPolygonF simplified;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (kept[i]) {
            simplified << line[i];
        }
    }
    return simplified;
}

} // namespace kestrin::maplib
