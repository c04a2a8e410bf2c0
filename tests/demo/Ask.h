#pragma once

#include "demo/services/Platform.h"

#include <QImage>
#include <QStringList>

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <cmath>
#include <numbers>

// Puts requests to the local map service without going through a socket.

namespace kestrin::demo::test {

/// Takes a path with its query, or a whole address from an earlier answer.
inline Response ask(QString target, const QString& body = {})
{
    target.remove("http://host:1");
    return answer(
        {"POST", target.section('?', 0, 0), "key=k&" + target.section('?', 1), body.toUtf8(), "host:1"}, "k");
}

inline QImage askImage(const QString& target)
{
    return QImage::fromData(ask(target).body);
}

/// An XML answer, read by XPath.
class Document {
public:
    explicit Document(const QString& target, const QString& body = {})
    {
        EXPECT_TRUE(_document.load_string(ask(target, body).body.constData()));
    }

    QStringList texts(const char* path) const
    {
        pugi::xpath_node_set matches = _document.select_nodes(path);
        matches.sort();
        QStringList found;
        for (const pugi::xpath_node& match : matches) {
            found << match.node().child_value();
        }
        return found;
    }

    std::vector<double> numbers(const char* path) const
    {
        std::vector<double> found;
        for (const QString& text : texts(path)) {
            found.push_back(text.toDouble());
        }
        return found;
    }

    QString text(const char* path) const { return texts(path).value(0); }
    double number(const char* path) const { return numbers(path).at(0); }
    double status() const { return number("/*/info/statusCode"); }

private:
    pugi::xml_document _document;
};

inline QString latLng(double lat, double lng)
{
    return QString::asprintf("<latLng><lat>%.6f</lat><lng>%.6f</lng></latLng>", lat, lng);
}

/// Where a position lies among the pixels of all tiles of a zoom.
inline QPoint worldPixel(double lat, double lng, int zoom)
{
    using std::numbers::pi;
    const double size = 256 << zoom;
    return {int((lng + 180) / 360 * size),
            int((0.5 - std::log(std::tan(pi / 4 + lat * pi / 360)) / (2 * pi)) * size)};
}

} // namespace kestrin::demo::test
