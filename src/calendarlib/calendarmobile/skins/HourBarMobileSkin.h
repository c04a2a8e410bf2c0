#pragma once

#include "calendarlib/calendarmobile/views/HourBarMobile.h"
#include "calendarlib/calendarmobile/views/HourScale.h"
#include "runtime/components/Label.h"

#include <array>

namespace kestrin::calendarlib {

/// Styles: hourBarWidth, paddingLeftHourLabel, paddingTopHourLabel, background*, hourLines*, and the labels'
/// text styles.
class HourBarMobileSkin : public SkinOf<HourBarMobile> {
public:
    explicit HourBarMobileSkin(HourBarMobile& bar);

    /// From the first shown hour on; those past the last are hidden.
    std::array<std::shared_ptr<Label>, HOURS_BY_DAY> hourLabels;

protected:
    void commitProperties() override;
    QSizeF measure() const override;
    void layoutContents() override;
    void drawBackground() override;

private:
    HourScale hours() const;
};

} // namespace kestrin::calendarlib
