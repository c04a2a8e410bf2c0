/*
 * Carries the label and colours of a column heading to whatever skin shows them; new data makes
 * the skin commit again.
 */
#pragma once

#include "runtime/components/SkinnableComponent.h"

namespace kestrin::calendarlib {

struct ColumnHeaderData {
    QString label;
    QRgb fontColor = 0x000000;
    QRgb backgroundColor = 0xFFFFFF;
};

/// The box that names one resource column of one day.
class ColumnHeaderMobile : public SkinnableComponent {
public:
    static constexpr std::string_view STYLE_CLASS = "ColumnHeaderMobile";

    ColumnHeaderMobile() : SkinnableComponent(STYLE_CLASS) {}

    const ColumnHeaderData& data() const { return _data; }
    void setData(ColumnHeaderData data)
    {
        _data = std::move(data);
        // Equal data is not filtered out, so each call costs the skin a commit.
        invalidateSkinProperties();
    }

private:
    ColumnHeaderData _data;
};

} // namespace kestrin::calendarlib
