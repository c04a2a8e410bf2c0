/*
 * Collects marks on single components and works them off for the whole tree at once. A mark climbs
 * through the parents to the topmost component, which alone asks for a frame. Its validation then
 * runs commit, measure and layout passes in rounds until a round finds nothing to do, and last
 * tells the components that did work. Styles are merged on demand and cached until a name, style,
 * sheet or stage changes.
 */
#include "runtime/components/Component.h"

#include "runtime/Log.h"
#include "runtime/components/StyleSheet.h"
#include "runtime/time/Clock.h"

#include <cmath>
#include <utility>

namespace kestrin {

namespace {

/// Work that keeps asking for more goes on in the next frame, so that it cannot freeze the program.
constexpr int MAX_ROUNDS_PER_FRAME = 16;

// NaN, infinite and negative lengths become 0, so a size of (-5, 30) is kept as (0, 30).
double usableLength(double length)
{
    return std::isfinite(length) && length > 0 ? length : 0;
}

} // namespace

Component::Component(std::string_view styleClass) : _styleClass(styleClass)
{
    // Marks set off the stage request no frame, so they are scheduled here. The cached style goes
    // too, because the new surroundings may bring another style sheet.
    addEventListener(ADDED_TO_STAGE, this, [this] {
        _combinedStyle.reset();
        mark(ALL_STEPS);
    });
}

template <class Visit>
void Component::forEachChild(Visit visit)
{
    // A visit may add and remove children, so walk a copy.
    const DisplayList snapshot = children();
    for (const auto& child : snapshot) {
        auto* component = dynamic_cast<Component*>(child.get());
        // An earlier visit may have removed this child or moved it elsewhere; it is then no longer
        // ours to visit.
        if (component && component->parent() == this) {
            visit(*component);
        }
    }
}

Component* Component::parentComponent() const
{
    return dynamic_cast<Component*>(parent());
}

const Style& Component::style() const
{
    const StyleSheet& sheet = styleSheet();
    // With neither a style name nor own values there is nothing to merge, so the sheet's style
    // serves without a copy.
    if (_styleName.isEmpty() && !_ownStyle) {
        return sheet.classStyle(_styleClass);
    }
    if (!_combinedStyle) {
        // Later overlays win: with a fontSize of 12 from the class, 14 from the style name and 16
        // of its own, the component reads 16.
        _combinedStyle = sheet.classStyle(_styleClass);
        _combinedStyle->overlay(sheet.namedStyle(_styleName));
        _combinedStyle->overlay(_ownStyle.value_or(Style()));
    }
    return *_combinedStyle;
}

void Component::setStyleName(const QString& styleName)
{
    if (std::exchange(_styleName, styleName) != styleName) {
        forgetStyles();
    }
}

void Component::setStyle(const Style& ownStyle)
{
    if (!_ownStyle) {
        _ownStyle.emplace();
    }
    // Values from earlier calls stay unless the new style has the same name.
    _ownStyle->overlay(ownStyle);
    forgetStyles();
}

const StyleSheet& Component::styleSheet() const
{
    static const StyleSheet empty;
    for (const Component* component = this; component; component = component->parentComponent()) {
        if (component->_styleSheet) {
            return *component->_styleSheet;
        }
    }
    return empty;
}

void Component::setStyleSheet(std::shared_ptr<const StyleSheet> styleSheet)
{
    _styleSheet = std::move(styleSheet);
    forgetStyles();
}

void Component::forgetStyles()
{
    _combinedStyle.reset();
    mark(ALL_STEPS);
    // Descendants may take their sheet from here, so their cached styles are stale as well.
    forEachChild([](Component& child) { child.forgetStyles(); });
}

void Component::setSize(QSizeF size)
{
    size = {usableLength(size.width()), usableLength(size.height())};
    if (std::exchange(_size, size) != size) {
        invalidateDisplayList();
        // Runs inside the setter, while the layout marked above waits for its pass.
        resized();
    }
}

void Component::setBounds(const QRectF& bounds)
{
    setPosition(bounds.topLeft());
    setSize(bounds.size());
}

void Component::setIncludeInLayout(bool include)
{
    Component* around = parentComponent();
    if (std::exchange(_includeInLayout, include) != include && around) {
        around->invalidateDisplayList();
    }
}

void Component::setShown(bool shown)
{
    setVisible(shown);
    setIncludeInLayout(shown);
}

void Component::mark(int steps)
{
    _marks |= steps;
    scheduleValidation();
}

void Component::scheduleValidation()
{
    if (Component* around = parentComponent()) {
        // Only the topmost component keeps the flag and the frame request, so many marks in one
        // tree cost one frame.
        around->scheduleValidation();
    } else if (!_scheduled && stage()) {
        _scheduled = true;
        callNextFrame(this, [this] {
            // A direct call of validateNow() may have done the work and cleared the flag in the
            // meantime.
            if (_scheduled) {
                validateNow();
            }
        });
    }
}

void Component::validateNow()
{
    const auto held = keepAlive();

    // What the passes mark is done in the next round and needs no frame of its own.
    _scheduled = true;
    bool busy = true;
    for (int round = 0; busy && round < MAX_ROUNDS_PER_FRAME; ++round) {
        busy = commitTree();
        // The |= does not short-circuit, so each pass runs in every round, even after an earlier
        // one found work.
        busy |= measureTree();
        busy |= layoutTree();
    }
    // Must be cleared before the call below, which does nothing while the flag is set.
    _scheduled = false;

    if (busy) {
        scheduleValidation();
    }
    completeTree();
}

template <class Action>
bool Component::runStep(Step step, Action action)
{
    if (!(_marks & step)) {
        return false;
    }
    // Cleared before the action runs, so that a mark the action sets for the same step survives. A
    // step that fails is not repeated until it is marked again.
    _marks &= ~step;
    _updated = true;
    runGuarded(action);
    return true;
}

bool Component::commitTree()
{
    bool worked = runStep(RESTYLE, [this] { styleChanged(); });
    worked |= runStep(COMMIT, [this] { commitProperties(); });
    // The children are listed only now, so those that the two steps above created are committed in
    // the same pass.
    forEachChild([&](Component& child) { worked |= child.commitTree(); });
    return worked;
}

bool Component::measureTree()
{
    bool worked = false;
    forEachChild([&](Component& child) { worked |= child.measureTree(); });
    worked |= runStep(MEASURE, [this] {
        const QSizeF preferred = measure();
        Component* around = parentComponent();
        // An unchanged result stops here. A changed one marks the parent, whose own measuring
        // comes later in this same pass.
        if (std::exchange(_preferredSize, preferred) != preferred && around) {
            around->mark(MEASURE | LAYOUT);
        }
    });
    return worked;
}

bool Component::layoutTree()
{
    bool worked = runStep(LAYOUT, [this] { updateDisplayList(); });
    forEachChild([&](Component& child) { worked |= child.layoutTree(); });
    return worked;
}

void Component::completeTree()
{
    forEachChild([](Component& child) { child.completeTree(); });
    if (std::exchange(_updated, false)) {
        // Set before the event, so that listeners already see an initialized component.
        _initialized = true;
        runGuarded([this] { dispatchEvent(Event(UPDATE_COMPLETE)); });
    }
}

} // namespace kestrin
