#pragma once

#include "runtime/components/Component.h"
#include "runtime/components/PressTracker.h"

#include <QPolygonF>

namespace kestrin::calendarlib {

/// A triangular button that draws itself. Its users size it and listen for clicks on it.
class Arrow : public Component {
public:
    static constexpr std::string_view STYLE_CLASS = "Arrow";
    static constexpr QSizeF MINIMUM_SIZE{4, 4};

    enum Orientation { TOP, LEFT, BOTTOM, RIGHT };

    explicit Arrow(Orientation orientation = RIGHT);

    Orientation orientation() const { return _orientation; }
    void setOrientation(Orientation orientation);
    bool isDown() const { return _press.isDown(); }

    /// The largest equilateral triangle whose tip touches the edge of the box that it points to, moved inward
    /// by `inset`. The tip comes first.
    static QPolygonF triangle(Orientation orientation, QSizeF box, double inset);

protected:
    void updateDisplayList() override;

private:
    Orientation _orientation;
    PressTracker _press;
};

} // namespace kestrin::calendarlib
