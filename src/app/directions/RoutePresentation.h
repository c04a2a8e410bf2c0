#pragma once

namespace kestrin::maplib {
class Directions;
}

namespace kestrin::app {

struct Settings;

/// Hands the user's choices to a client. A language or colour that is unknown leaves the client's as it is.
void setDirectionsOptions(const Settings& settings, maplib::Directions& client);

/// Where the screen's pixels are small, widens the pins of the client's route and labels them to fit.
void makeHighResChanges(const maplib::Directions& client);

} // namespace kestrin::app
