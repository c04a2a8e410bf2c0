#pragma once

#include <QPointF>
#include <QString>

#include <pugixml.hpp>

#include <functional>
#include <optional>

namespace kestrin::demo {

struct Place;

/// Gives a place's distance in the request's unit, or none when the place is outside the area.
using SearchArea = std::function<std::optional<double>(const Place&)>;

/// The area that a search operation's request describes. It is also written into `echo`, as it was
/// understood.
SearchArea readSearchArea(const QString& operation, pugi::xml_node request, pugi::xml_node echo);

/// The request's unit code.
QString readSearchUnit(pugi::xml_node request);

} // namespace kestrin::demo
