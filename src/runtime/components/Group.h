#pragma once

#include "runtime/components/Component.h"

namespace kestrin {

/// A container that stretches each component in its layout over its whole area.
class Group : public Component {
public:
    /// Adds a component on top, unless it is here already.
    void addElement(const std::shared_ptr<Component>& element);
    /// Whether what lies outside the group's area is cut off.
    void setClipsContent(bool clips);

protected:
    void updateDisplayList() override;

private:
    bool _clipsContent = false;
};

} // namespace kestrin
