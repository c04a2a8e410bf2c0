/*
 * Reads and checks the values in requests, and builds the XML and picture responses. The readers
 * throw a Refusal for unusable input, so their callers need no checks of their own, and an Answer
 * made from that Refusal carries its status and message. Elements are written through the add
 * functions, which settle how text, numbers and points look in every answer.
 */
#include "demo/services/Wire.h"

#include "demo/world/Projection.h"

#include <QBuffer>
#include <QLocale>

#include <sstream>

namespace kestrin::demo {
namespace {

constexpr double MAX_OPTION = 1e9;
constexpr int MAX_PICTURE_SIDE = 6000;
constexpr int MAX_LOCATION_LENGTH = 500;

QByteArray encoded(const QImage& image, const char* format, int quality)
{
    QBuffer buffer;
    image.save(&buffer, format, quality);
    return buffer.data();
}

} // namespace

pugi::xml_document readDocument(const Request& request)
{
    pugi::xml_document document;
    // An empty body fails as well, since pugixml demands a document element. Callers may thus rely
    // on there being a first child.
    if (!document.load_buffer(request.body.constData(), request.body.size())) {
        throw Refusal("The request is not an XML document");
    }
    return document;
}

QString textOf(pugi::xml_node parent, const char* name)
{
    return QString::fromUtf8(parent.child_value(name));
}

double readNumber(const QString& text, double least, double most)
{
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (isNumber && number >= least && number <= most) {
        return number;
    }
    throw Refusal("A number is missing or out of range");
}

double readOption(pugi::xml_node parent, const char* name, double fallback)
{
    // The fallback is for a missing child only. A child that is present but empty or malformed is
    // refused.
    return parent.child(name) ? readNumber(textOf(parent, name), 0, MAX_OPTION) : fallback;
}

QSize readSize(const QString& width, const QString& height)
{
    return {int(readNumber(width, 1, MAX_PICTURE_SIDE)), int(readNumber(height, 1, MAX_PICTURE_SIDE))};
}

std::optional<QPointF> findPoint(pugi::xml_node node)
{
    // Takes either the "latLng" element or its parent, so that callers need not know which they
    // hold.
    const pugi::xml_node latLng = node.child("latLng") ? node.child("latLng") : node;
    return parsePoint(textOf(latLng, "lat"), textOf(latLng, "lng"));
}

QPointF readPoint(pugi::xml_node node)
{
    if (const std::optional<QPointF> point = findPoint(node)) {
        return *point;
    }
    throw Refusal("A position is missing or off the globe");
}

QPolygonF readPoints(pugi::xml_node list)
{
    QPolygonF points;
    for (const pugi::xml_node latLng : list.children("latLng")) {
        points << readPoint(latLng);
    }
    return points;
}

std::vector<Location> readCandidates(pugi::xml_node location)
{
    // A point takes precedence over any text beside it and gives exactly one candidate.
    if (location.child("latLng")) {
        return {reverseGeocode(readPoint(location))};
    }
    QString text = QString::fromUtf8(location.child_value());
    // The order matters: geocode() looks for the town at the end of the text, with the state and
    // then the postal code behind it. Missing parts add only blanks, which normalising drops
    // later.
    for (const char* part : {"street", "adminArea5", "adminArea3", "postalCode"}) {
        text += ' ' + textOf(location, part);
    }
    text = text.trimmed();
    if (text.isEmpty() || text.size() > MAX_LOCATION_LENGTH) {
        throw Refusal("A location is empty or too long");
    }
    return geocode(text);
}

Location readLocation(pugi::xml_node location)
{
    const std::vector<Location> candidates = readCandidates(location);
    if (candidates.empty()) {
        throw Refusal("A location is unknown");
    }
    return candidates.front();
}

Answer::Answer()
{
    // Status 0 means success. The "info" element must exist before the other constructor runs its
    // body, which looks it up to replace the status.
    pugi::xml_node info = _document.append_child("response").append_child("info");
    add(info, "statusCode", 0);
    add(info.append_child("copyright"), "text", "Kestrin demo data");
}

Answer::Answer(const Refusal& refusal) : Answer()
{
    pugi::xml_node info = root().child("info");
    info.child("statusCode").text() = refusal.status;
    add(info.append_child("messages"), "message", refusal.what());
}

Response Answer::toResponse() const
{
    return xmlResponse(_document);
}

pugi::xml_node add(pugi::xml_node parent, const char* name, const QString& text)
{
    pugi::xml_node child = parent.append_child(name);
    child.text() = text.toUtf8().constData();
    return child;
}

pugi::xml_node add(pugi::xml_node parent, const char* name, double number)
{
    constexpr double SIX_DECIMALS = 1e6;
    // Rounds first and then writes the shortest form, without an exponent: 40.12345678 becomes
    // 40.123457, and 12 stays 12 with no trailing zeros.
    return add(parent, name,
               QString::number(std::round(number * SIX_DECIMALS) / SIX_DECIMALS, 'f',
                               QLocale::FloatingPointShortest));
}

void addCoordinates(pugi::xml_node parent, QPointF point)
{
    const Position position = toPosition(point);
    add(parent, "lat", position.lat);
    add(parent, "lng", position.lng);
}

void addPoint(pugi::xml_node parent, QPointF point)
{
    addCoordinates(parent.append_child("latLng"), point);
}

void addPoints(pugi::xml_node parent, const char* name, const QPolygonF& points)
{
    const pugi::xml_node list = parent.append_child(name);
    for (const QPointF point : points) {
        addPoint(list, point);
    }
}

pugi::xml_node addLocation(pugi::xml_node parent, const char* name, const Location& location)
{
    pugi::xml_node node = parent.append_child(name);
    add(node, "street", location.street);
    // Far from all towns the area elements are left out altogether, while "street" is written even
    // when empty.
    if (const Town* town = location.town) {
        add(node, "adminArea5", town->name).append_attribute("type") = "City";
        add(node, "adminArea4", town->county).append_attribute("type") = "County";
        add(node, "adminArea3", town->state).append_attribute("type") = "State";
        add(node, "adminArea1", "US").append_attribute("type") = "Country";
        add(node, "postalCode", town->postalCode);
    }
    // A street without a house number counts as an address too. The town decides only when there
    // is no street.
    add(node, "geocodeQuality", !location.street.isEmpty() ? "ADDRESS" : location.town ? "CITY" : "LATLNG");
    addPoint(node, location.point);
    addPoint(node.append_child("displayLatLng"), location.point);
    return node;
}

Response xmlResponse(const pugi::xml_document& document)
{
    std::ostringstream text;
    // Raw format leaves out indentation and line breaks.
    document.save(text, "", pugi::format_raw);
    return {.body = QByteArray::fromStdString(text.str())};
}

Response pngResponse(const QImage& image)
{
    constexpr int QUICKEST_COMPRESSION = 85;
    // PNG loses nothing, so Qt takes the quality as a measure of compression effort: a higher
    // value is quicker to write but makes a larger file.
    return {.body = encoded(image, "PNG", QUICKEST_COMPRESSION), .contentType = "image/png"};
}

Response jpegResponse(const QImage& image)
{
    constexpr int QUALITY = 92;
    return {.body = encoded(image, "JPEG", QUALITY), .contentType = "image/jpeg"};
}

} // namespace kestrin::demo
