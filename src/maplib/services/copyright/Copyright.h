#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/net/HttpClient.h"
#include "runtime/time/Timer.h"

namespace kestrin {
class TextField;
}

namespace kestrin::maplib {

class TileMap;

/// The attribution in the map's bottom-right corner. It asks the coverage service whose data the view
/// shows and tells the outcome by a `CopyrightEvent`, from which a derived class builds the line.
class Copyright : public EventDispatcher {
public:
    /// Puts an empty text field on top of the map's children, unless that is an overview map.
    explicit Copyright(TileMap& map);

    /// Asks about the current view and abandons the request before. A mobile build asks only once, and an
    /// overview map never.
    void update();

    /// Builds and shows the line for the latest answer.
    virtual void setCopyrights() {}

protected:
    /// Null once the map has ended, and for an overview map.
    TileMap* map() const;

    /// Shows a line of simple HTML with the link to the terms behind it. A mobile build shows the link
    /// alone, and fades it out.
    void showLine(const QString& html);

    /// The markup of the line's plain text and of its links.
    static QString styledText(const QString& html, const QString& color);
    static QString styledLink(const QString& label, const QString& url);

private:
    void onAnswer(const HttpResult& result);
    void onFadeTimer();

    WeakRef<TileMap> _map;
    std::shared_ptr<TextField> _field;
    bool _hasAsked = false;
    HttpClient _http{this};
    Timer _fadeTimer;
};

} // namespace kestrin::maplib
