#pragma once

#include "maplib/Config.h"
#include "maplib/tilemap/TileMap.h"
#include "support/FakePlatform.h"
#include "support/StageDriver.h"

#include <memory>
#include <optional>

namespace kestrin::bench {

/// A map view that fills an offscreen stage of the given size, over the fake platform, with the settings made
/// afresh from a deployment record.
class OffscreenMap : public FakePlatform {
public:
    explicit OffscreenMap(QSize size, const maplib::Deployment& deployment = {}, int zoom = 1,
                          const std::optional<maplib::LatLng>& center = std::nullopt)
        : driver(size)
    {
        maplib::Config::reset(deployment);
        map = driver.root().addNew<maplib::TileMap>("key", zoom, center);
        map->setSize({size.width(), size.height()});
    }

    StageDriver driver;
    std::shared_ptr<maplib::TileMap> map;
};

} // namespace kestrin::bench
