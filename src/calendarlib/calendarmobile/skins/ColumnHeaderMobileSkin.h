#pragma once

#include "calendarlib/calendarmobile/views/ColumnHeaderMobile.h"
#include "runtime/components/Label.h"

namespace kestrin::calendarlib {

/// Styles: border*, backgroundAlpha, and the label's text styles. The two colours come from the header's
/// data.
class ColumnHeaderMobileSkin : public SkinOf<ColumnHeaderMobile> {
public:
    explicit ColumnHeaderMobileSkin(ColumnHeaderMobile& header) : SkinOf(header) {}

    const std::shared_ptr<Label> columnLabel = addNew<Label>();

protected:
    void commitProperties() override;
    void layoutContents() override;
    void drawBackground() override;
};

} // namespace kestrin::calendarlib
