#pragma once

#include <QImage>

namespace kestrin::demo {

/// The platform's mark, with its name beside it when the size leaves room for that.
QImage logoIcon(QSize size);

/// The pointer over the map: an open hand, or a closed one.
QImage handIcon(bool closed);

/// The dot of a via point.
QImage viaIcon();

/// An arrow that comes from below and turns by an angle in degrees, to the right when positive.
QImage turnIcon(double angle, int size);

/// The marks for the start and the end of a route.
QImage startIcon(int size);
QImage endIcon(int size);

/// A warning sign in the colour of a severity from 0 to 4, with a cone for roadworks.
QImage incidentIcon(bool roadworks, int severity);

} // namespace kestrin::demo
