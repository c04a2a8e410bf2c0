#pragma once

namespace kestrin::maplib {

/// The operations of the directions service.
enum class DirectionsRequestType { Route, OptimizedRoute, RouteMatrix, DragRoute, RouteShape };

/// Whether the operation asks for a whole new route.
constexpr bool asksForRoute(DirectionsRequestType type)
{
    return type == DirectionsRequestType::Route || type == DirectionsRequestType::OptimizedRoute;
}

} // namespace kestrin::maplib
