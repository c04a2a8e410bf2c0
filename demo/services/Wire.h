#pragma once

#include "demo/http/Message.h"
#include "demo/world/Gazetteer.h"

#include <QImage>

#include <pugixml.hpp>

#include <optional>
#include <stdexcept>

// The forms that the services' requests and answers have in common.

namespace kestrin::demo {

inline constexpr double METRES_PER_MILE = 1609.344;
inline constexpr double METRES_PER_KILOMETRE = 1000;

/// Why a request gets no answer.
struct Refusal : std::runtime_error {
    static constexpr int BAD_REQUEST = 400;
    static constexpr int NO_ROUTE = 402;
    static constexpr int FORBIDDEN = 403;
    static constexpr int NOT_FOUND = 404;

    explicit Refusal(const char* message, int code = BAD_REQUEST) : runtime_error(message), status(code) {}

    static Refusal noSuchOperation() { return Refusal("No such operation", NOT_FOUND); }

    int status;
};

// Reading. What does not have the expected form is refused.

pugi::xml_document readDocument(const Request& request);

/// The text of a child element; empty when there is none.
QString textOf(pugi::xml_node parent, const char* name);

double readNumber(const QString& text, double least, double most);

/// A child's number that is not negative; the fallback when the child is missing.
double readOption(pugi::xml_node parent, const char* name, double fallback);

/// The size of a picture to be painted.
QSize readSize(const QString& width, const QString& height);

/// The point of a "latLng" element, or of the element around one.
QPointF readPoint(pugi::xml_node node);

/// The same, but none in place of a refusal.
std::optional<QPointF> findPoint(pugi::xml_node node);

QPolygonF readPoints(pugi::xml_node list);

/// What a location element may mean, which holds a point, a text or the parts of an address.
std::vector<Location> readCandidates(pugi::xml_node location);

/// The likeliest of them.
Location readLocation(pugi::xml_node location);

// Writing

/// The document of a location service, which begins with its status.
class Answer {
public:
    Answer();
    explicit Answer(const Refusal& refusal);

    pugi::xml_node root() const { return _document.first_child(); }
    Response toResponse() const;

private:
    pugi::xml_document _document;
};

pugi::xml_node add(pugi::xml_node parent, const char* name, const QString& text);
pugi::xml_node add(pugi::xml_node parent, const char* name, double number);

/// Adds "lat" and "lng".
void addCoordinates(pugi::xml_node parent, QPointF point);

/// Adds a "latLng" element.
void addPoint(pugi::xml_node parent, QPointF point);

/// Adds an element that holds a "latLng" for each point.
void addPoints(pugi::xml_node parent, const char* name, const QPolygonF& points);

/// Adds an element with the location's address and point.
pugi::xml_node addLocation(pugi::xml_node parent, const char* name, const Location& location);

Response xmlResponse(const pugi::xml_document& document);

/// Qt writes no GIF and JPEG blurs lettering, so maps and icons go as PNG whatever their address ends in.
Response pngResponse(const QImage& image);
Response jpegResponse(const QImage& image);

} // namespace kestrin::demo
