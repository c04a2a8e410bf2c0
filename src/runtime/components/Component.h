#pragma once

#include "runtime/components/Style.h"
#include "runtime/display/DisplayContainer.h"

#include <string_view>

namespace kestrin {

class StyleSheet;

/// A display object with a size and styles that puts off its work. A setter only marks what has to be done;
/// on the next frame the whole tree commits its properties (parents first), measures (children first) and
/// lays itself out (parents first), until no mark is left. An error in one of these steps ends that step and
/// is logged.
class Component : public DisplayContainer {
public:
    /// Follows a validation in which this component did any work.
    static constexpr EventType<Event> UPDATE_COMPLETE{"updateComplete"};

    /// The class's name in a style sheet.
    std::string_view styleClass() const { return _styleClass; }
    /// The styles of the class, under those of the style name, under the component's own.
    virtual const Style& style() const;
    const QString& styleName() const { return _styleName; }
    void setStyleName(const QString& styleName);
    void setStyle(const Style& ownStyle);
    /// The sheet given to this component or to the nearest one around it; an empty one when there is none.
    const StyleSheet& styleSheet() const;
    void setStyleSheet(std::shared_ptr<const StyleSheet> styleSheet);

    /// The size that the component was given. Setting it lays the component out and does not scale it.
    QSizeF size() const { return _size; }
    double width() const override { return _size.width(); }
    double height() const override { return _size.height(); }
    void setSize(QSizeF size);
    void setWidth(double width) override { setSize({width, height()}); }
    void setHeight(double height) override { setSize({width(), height}); }
    void setBounds(const QRectF& bounds);
    /// The result of the last measuring.
    QSizeF preferredSize() const { return _preferredSize; }

    /// Whether a `Group` around the component sizes it.
    bool includeInLayout() const { return _includeInLayout; }
    virtual void setIncludeInLayout(bool include);
    /// Sets the visibility and `includeInLayout` together.
    void setShown(bool shown);

    void invalidateProperties() { mark(COMMIT); }
    void invalidateSize() { mark(MEASURE); }
    void invalidateDisplayList() { mark(LAYOUT); }
    /// Does the marked work of this component and all inside it at once. A tree on no stage waits for this.
    void validateNow();
    /// Whether the first validation is over.
    bool isInitialized() const { return _initialized; }

protected:
    explicit Component(std::string_view styleClass = {});

    virtual void commitProperties() {}
    virtual QSizeF measure() const { return {0, 0}; }
    /// Places the children and draws.
    virtual void updateDisplayList() {}
    virtual void resized() {}
    /// Comes before the first commit and before the one that follows a change of styles.
    virtual void styleChanged() {}

private:
    enum Step { RESTYLE = 1, COMMIT = 2, MEASURE = 4, LAYOUT = 8, ALL_STEPS = 15 };

    void mark(int steps);
    void scheduleValidation();
    void forgetStyles();
    /// Runs the step if it is marked, and tells whether it was.
    template <class Action>
    bool runStep(Step step, Action action);
    bool commitTree();
    bool measureTree();
    bool layoutTree();
    void completeTree();
    template <class Visit>
    void forEachChild(Visit visit);
    Component* parentComponent() const;

    std::string_view _styleClass;
    QString _styleName;
    std::optional<Style> _ownStyle;
    mutable std::optional<Style> _combinedStyle;
    std::shared_ptr<const StyleSheet> _styleSheet;
    QSizeF _size{0, 0};
    QSizeF _preferredSize{0, 0};
    int _marks = ALL_STEPS;
    bool _includeInLayout = true;
    bool _scheduled = false;
    bool _updated = false;
    bool _initialized = false;
};

} // namespace kestrin
