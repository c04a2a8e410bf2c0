#pragma once

#include "maplib/tilemap/WindowContent.h"

#include <optional>

namespace kestrin::maplib {

/// What a POI has to show in the two windows.
class PoiTexts {
public:
    const std::optional<QString>& title() const { return _title; }
    /// Cuts a long title that holds no markup, while abbreviation is on.
    void setTitle(const std::optional<QString>& title);
    void setRolloverAndTitle(const QString& text);
    bool abbreviatesTitle() const { return _abbreviate; }
    void setAbbreviatesTitle(bool abbreviate) { _abbreviate = abbreviate; }

    const WindowContent& info() const { return _info; }
    void setInfo(WindowContent content);
    const WindowContent& rollover() const { return _rollover; }
    void setRollover(WindowContent content);
    /// The rollover content, or the title in its place.
    WindowContent shownOnRollover() const;

    /// Lets the texts that were given stand in for the missing ones, once after each new content. Returns
    /// false when none was given.
    bool fillGaps();

private:
    bool hasTitle() const { return _title && !_title->isEmpty(); }
    bool isEmpty() const;

    std::optional<QString> _title;
    WindowContent _info;
    WindowContent _rollover;
    bool _abbreviate = true;
    bool _gapsFilled = false;
};

} // namespace kestrin::maplib
