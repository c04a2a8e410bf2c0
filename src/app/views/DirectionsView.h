#pragma once

#include "app/navigation/View.h"
#include "maplib/LatLng.h"

#include <variant>

class QLabel;
class QLineEdit;

namespace kestrin::maplib {
class Directions;
class DirectionsEvent;
} // namespace kestrin::maplib

namespace kestrin::app {

/// Takes an origin and a destination and asks for the route between them. The client draws the route on the
/// map, which keeps the client alive after this screen is gone.
class DirectionsView : public View {
public:
    explicit DirectionsView(KestrinMobileApp& app);

    void onViewActivate() override;
    void onViewDeactivate() override;

private:
    using Locations = std::vector<std::variant<QString, maplib::LatLng>>;

    void createClient();
    void doRoute();
    /// Leaves out an input that names a position which is not to be had.
    Locations populateLocations();
    bool needsMissingSensor() const;

    void onRouteSuccess(const maplib::DirectionsEvent& event);
    void fail(const QString& message);
    void showError(const QString& message);

    QLineEdit* _txtFromAddress;
    QLineEdit* _txtToAddress;
    QLabel* _lblError;
    std::shared_ptr<maplib::Directions> _dir;
    /// Those of the last press.
    Locations _locations;
    /// After the first error of a press, no answer opens the result or changes the error text.
    bool _hasFailed = false;
};

} // namespace kestrin::app
