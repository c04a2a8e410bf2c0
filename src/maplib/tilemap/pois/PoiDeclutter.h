#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/net/ImageLoader.h"

#include <memory>
#include <optional>
#include <vector>

namespace kestrin::maplib {

class ILeaderLines;
class Poi;

/// What a POI carries while its icon stands aside: the leader line, the line's dot and the hover glow.
class PoiDeclutter {
public:
    static constexpr QRgb UNSET_COLOR = 0xFFFFFFFF;

    explicit PoiDeclutter(Poi& poi);

    /// These two ask the map's leader-line engine, if there is one.
    void drawLine() const;
    void removeLine() const;

    const std::shared_ptr<DisplayObject>& line() const { return _line; }
    void setLine(std::shared_ptr<DisplayObject> line) { _line = std::move(line); }
    QRgb lineColor() const;
    void setLineColor(QRgb color);

    const std::shared_ptr<DisplayObject>& dot() const { return _dot; }
    void setDot(std::shared_ptr<DisplayObject> dot);
    const std::optional<QString>& dotUrl() const { return _dotUrl; }
    void setDotUrl(const std::optional<QString>& url);
    bool hasCustomDot() const { return _customDot; }

    void setVisible(bool visible) const;

    GlowEffect& glow() { return _glow; }
    void addGlow();
    void removeGlow();

private:
    struct SavedEffects {
        WeakRef<DisplayObject> object;
        Effects effects;
    };

    std::shared_ptr<ILeaderLines> engine() const;
    void redrawExistingLine() const;
    void replaceDot(std::shared_ptr<DisplayObject> dot);

    Poi& _poi;
    std::shared_ptr<DisplayObject> _line;
    QRgb _lineColor = UNSET_COLOR;
    std::shared_ptr<DisplayObject> _dot;
    std::optional<QString> _dotUrl;
    bool _customDot = false;
    /// Made for the first dot picture, as few points of interest have one.
    std::unique_ptr<ImageLoader> _dotLoader;
    GlowEffect _glow;
    std::vector<SavedEffects> _effectsBeforeGlow;
};

} // namespace kestrin::maplib
