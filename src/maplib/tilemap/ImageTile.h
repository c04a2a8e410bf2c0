#pragma once

#include "maplib/tilemap/BaseTile.h"

namespace kestrin::maplib {

class TileLoader;

/// A tile that fetches its picture from a provider's hosts. It retries a failed request and then gives up,
/// which finishes the assignment all the same.
class ImageTile : public BaseTile {
public:
    static constexpr int RELOAD_TRIES = 3;

    void updateTile(const TileAssignment& assignment) override;
    void draw() override;

    /// The address of the current assignment's picture; empty when there is none to ask for.
    virtual QString getImageURL() const;
    const TileLoader& imageLoader() const { return *_imageLoader; }

protected:
    ImageTile(TileLayer& layer, const TileAssignment& assignment, QString provider);

private:
    void onAnswer(bool hasPicture);
    void retry();
    void giveUp();
    void finish();

    QString _provider;
    std::shared_ptr<TileLoader> _imageLoader;
    int _reloadCount = 0;
};

/// A tile of the platform's own provider.
class ZVImageTile : public ImageTile {
public:
    ZVImageTile(TileLayer& layer, const TileAssignment& assignment);
};

/// A tile of the open-data provider.
class OSMImageTile : public ImageTile {
public:
    OSMImageTile(TileLayer& layer, const TileAssignment& assignment);
};

/// A tile of the transparent placeholder layers.
class ZVNoneTile : public ZVImageTile {
public:
    using ZVImageTile::ZVImageTile;
};

} // namespace kestrin::maplib
