/*
 * Takes a route request from two text fields to the result screen. Activation makes a client and
 * fills the fields from the app's kept locations; doRoute reads the fields and sends them; the
 * client's events then end in onRouteSuccess or fail. Deactivation keeps the locations for the
 * next visit and detaches from the client. _locations and _hasFailed link a request with its
 * answer.
 */
#include "app/views/DirectionsView.h"

#include "app/KestrinMobileApp.h"
#include "app/directions/RoutePresentation.h"
#include "app/directions/TypedLocation.h"
#include "app/views/DirectionsResultView.h"
#include "app/widgets/Controls.h"
#include "maplib/services/directions/Directions.h"
#include "runtime/Log.h"

namespace kestrin::app {
namespace {

using maplib::DirectionsEvent;

constexpr const char* SAME_LOCATIONS = "Error\n\nThe origin and destination are the same.\n\n"
                                       "Please modify one of the locations and try your route again.";
constexpr const char* NO_GPS =
    "Erorr\n\nUnable to determine your current location.\n\nGPS is not supported or enabled on this "
    "device.\n\n"
    "Please check your device's settings and enable location services for this application.";
constexpr const char* TOO_FEW_LOCATIONS =
    "Error\n\nTwo locations are required to process a route request.\n\n"
    "Please verify your route information.";
constexpr const char* AMBIGUOUS =
    "Error\n\nWe had difficulty determining one or more of the lcoations you specified.\n\n"
    "Please be more specific about your locations.";
constexpr const char* NO_CONNECTION =
    "Error\n\nThere was an error communicating with the Directions server.\n\n"
    "Please verify your network connection and try again.";
constexpr const char* UNKNOWN_ERROR =
    "Error\n\nAn unknown error occurred.\n\nverify the information you entered and try your route again.";

// Gives a position back as text, both for the input fields and for the From and To lines of the
// result.
QString textOf(const std::variant<QString, maplib::LatLng>& location)
{
    const auto* position = std::get_if<maplib::LatLng>(&location);
    return position ? position->toString() : std::get<QString>(location);
}

} // namespace

DirectionsView::DirectionsView(KestrinMobileApp& app) : View(app, "Directions")
{
    addActionButton("btnConfig", Screen::ConfigureDirections);

    QVBoxLayout& column = addScrollingColumn(contentLayout());
    QVBoxLayout& form = addCard(column);
    addLabel(form, "From", LabelLook::Caption, "lblFromPrompt");
    _txtFromAddress = addTextInput(form, "txtFromAddress", "Address or \"current location\"");
    addLabel(form, "To", LabelLook::Caption, "lblToPrompt");
    _txtToAddress = addTextInput(form, "txtToAddress", "Address or place");
    addButton(column, "btnRoute", "Route", [this] { doRoute(); });
    _lblError = addErrorLabel(column);

    for (const QLineEdit* input : {_txtFromAddress, _txtToAddress}) {
        connect(input, &QLineEdit::textChanged, _lblError, &QWidget::hide);
        connect(input, &QLineEdit::returnPressed, this, [this] { runGuarded([this] { doRoute(); }); });
    }
}

void DirectionsView::onViewActivate()
{
    createClient();
    const Locations& kept = app().directionsLocations;
    _txtFromAddress->setText(kept.empty() ? QString() : textOf(kept[0]));
    _txtToAddress->setText(kept.size() < 2 ? QString() : textOf(kept[1]));
    // An address handed over from a place is read from its start.
    for (QLineEdit* input : {_txtFromAddress, _txtToAddress}) {
        input->home(false);
    }
    _txtFromAddress->setFocus();
}

void DirectionsView::onViewDeactivate()
{
    // A complete pair from the last press is kept as it was sent, so a current location comes back
    // as coordinates; otherwise the raw texts are kept.
    app().directionsLocations =
        _locations.size() < 2 ? Locations{_txtFromAddress->text(), _txtToAddress->text()} : _locations;
    // The client can outlive this view and its listeners lead back here, so they are removed while
    // the pointer is still held.
    _dir->removeEventListeners(this);
    _dir.reset();
}

void DirectionsView::createClient()
{
    _dir = std::make_shared<maplib::Directions>(*app().map());
    _dir->addEventListener(DirectionsEvent::DIRECTIONS_SUCCESS, this, &DirectionsView::onRouteSuccess);
    _dir->addEventListener(DirectionsEvent::DIRECTIONS_AMBIGUITY, this, [this] { fail(AMBIGUOUS); });
    _dir->addEventListener(DirectionsEvent::DIRECTIONS_IOERROR, this, [this] { fail(NO_CONNECTION); });
    _dir->addEventListener(DirectionsEvent::DIRECTIONS_ERROR, this, [this] { fail(UNKNOWN_ERROR); });
}

void DirectionsView::doRoute()
{
    // _dir exists only from activation to deactivation, and the steps below need it.
    if (!isActive()) {
        return;
    }
    // Compares the raw texts, so two empty fields also end here, while "Main St" and "main st"
    // count as different.
    if (_txtFromAddress->text() == _txtToAddress->text()) {
        showError(SAME_LOCATIONS);
        return;
    }
    setBusy(true);
    // Reset before anything below can fail, or fail() would stay silent after an earlier error.
    _hasFailed = false;
    _lblError->hide();
    setDirectionsOptions(app().settings, *_dir);
    app().removeShapesFromMap();
    _dir->removeRoute();

    _locations = populateLocations();
    // A location is missing if its position could not be had. An empty field is refused here
    // whatever populateLocations made of it.
    if (_locations.size() < 2 || _txtFromAddress->text().isEmpty() || _txtToAddress->text().isEmpty()) {
        fail(needsMissingSensor() ? NO_GPS : TOO_FEW_LOCATIONS);
        return;
    }
    maplib::RouteStops stops;
    for (const auto& location : _locations) {
        std::visit([&](const auto& stop) { stops.emplace_back(stop); }, location);
    }
    _dir->setLocations(stops);
    _dir->route();
}

DirectionsView::Locations DirectionsView::populateLocations()
{
    Locations locations;
    for (const QString& text : {_txtFromAddress->text(), _txtToAddress->text()}) {
        TypedLocation typed = TypedLocation::read(text);
        if (typed.kind == TypedLocation::Kind::Current) {
            app().setGpsLatLng();
            typed.position = app().gpsLatLng();
        }
        if (typed.kind == TypedLocation::Kind::Place) {
            locations.emplace_back(text);
        } else if (typed.position) {
            locations.emplace_back(*typed.position);
        }
    }
    // A single entry does not tell which input was dropped, so the count has to be checked before
    // front and back are taken as origin and destination.
    return locations;
}

// Reads the inputs again, as a dropped one leaves no trace in _locations. With GPS supported but
// no position at hand this is false, and TOO_FEW_LOCATIONS is shown.
bool DirectionsView::needsMissingSensor() const
{
    const auto namesCurrent = [](const QLineEdit* input) {
        return TypedLocation::read(input->text()).kind == TypedLocation::Kind::Current;
    };
    return !app().gpsIsSupported() && (namesCurrent(_txtFromAddress) || namesCurrent(_txtToAddress));
}

void DirectionsView::onRouteSuccess(const DirectionsEvent& event)
{
    setBusy(false);
    // A shape answer ends the busy state but must not open a result screen.
    if (event.routeType == maplib::DirectionsRequestType::RouteShape) {
        return;
    }
    makeHighResChanges(*_dir);
    if (!_hasFailed) {
        // Front and back are origin and destination, since doRoute sends nothing with fewer than
        // two entries.
        push<DirectionsResultView>(RouteResult{event.xml, textOf(_locations.front()),
                                               textOf(_locations.back()), app().settings.distanceUnit});
    }
}

void DirectionsView::fail(const QString& message)
{
    if (!std::exchange(_hasFailed, true)) {
        showError(message);
        app().removeShapesFromMap();
    }
}

// Also called without fail() for equal inputs, which leaves _hasFailed and the map's shapes as
// they were.
void DirectionsView::showError(const QString& message)
{
    setBusy(false);
    showErrorText(*_lblError, message);
}

} // namespace kestrin::app
