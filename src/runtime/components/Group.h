#pragma once

#include "runtime/components/Component.h"

namespace kestrin {

/// A container that stretches each component in its layout over its whole area.
class Group : public Component {
public:
    /// Whether what lies outside the group's area is cut off.
    void setClipsContent(bool clips);

protected:
    void updateDisplayList() override;

private:
    bool _clipsContent = false;
};

} // namespace kestrin
