#pragma once

#include "maplib/services/copyright/Copyright.h"

#include <QStringList>

namespace kestrin::maplib {

class CopyrightEvent;

/// The attribution that names the platform and then the data sources of the current map type.
class ZVCopyright : public Copyright {
public:
    explicit ZVCopyright(TileMap& map);

    void setCopyrights() override;

private:
    void onCopyrightSuccess(const CopyrightEvent& event);
    void onCopyrightError();
    QString creditAsHtml(QString credit) const;

    QStringList _credits;
    bool _overSatellite = false;
};

/// The attribution of the open-data tiles, which is built in the same way.
class OSMCopyright : public ZVCopyright {
public:
    using ZVCopyright::ZVCopyright;
};

} // namespace kestrin::maplib
