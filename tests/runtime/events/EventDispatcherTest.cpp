/*
 * Checks how events reach listeners, and above all what happens when listeners, their owners or
 * the dispatcher itself go away, even in the middle of a dispatch. Listeners are registered with
 * an owner, and the end of a trackable owner also ends its listeners. Later tests follow an event
 * up the display tree, through a relay and into objects that take part in their own events.
 */
#include "runtime/events/EventDispatcher.h"

#include "runtime/display/DisplayContainer.h"
#include "support/RuntimeTest.h"

#include <QStringList>

#include <functional>

namespace kestrin {
namespace {

constexpr EventType<Event> PING{"ping"};

struct CountEvent : Event {
    // Has the same text as the other ping but is a different type of event, so a listener to one
    // doesn't hear the other.
    static constexpr EventType<CountEvent> PING{"ping"};

    // The two flags let the event bubble and be cancelled, which the tests of bubbling rely on.
    explicit CountEvent(int count) : Event(PING, true, true), count(count) {}

    int count;
};

struct Counter : Trackable {
    void hear() { ++heard; }

    int heard = 0;
};

TEST(EventDispatcher, CallsAMethodOnceUntilItIsRemovedOrItsOwnerEnds)
{
    EventDispatcher source;
    Counter counter;
    source.addEventListener(PING, &counter, &Counter::hear);
    // The same method of the same owner counts once, however often it is added.
    source.addEventListener(PING, &counter, &Counter::hear);
    source.dispatchEvent(Event(PING));
    source.dispatchEvent(CountEvent(1));
    source.removeEventListener(PING, &counter, &Counter::hear);
    source.dispatchEvent(Event(PING));
    EXPECT_EQ(counter.heard, 1);

    for (int round = 0; round < 100; ++round) {
        // Ends with each round without removing its listener. The next counter may well get the
        // same address and must not be taken for the old one.
        Counter passing;
        source.addEventListener(PING, &passing, &Counter::hear);
        source.dispatchEvent(Event(PING));
        EXPECT_EQ(passing.heard, 1);
    }
    EXPECT_FALSE(source.hasEventListener(PING));
}

TEST(EventDispatcher, AManyListenerTableKeepsTheirOrderAndItsRemovals)
{
    constexpr EventType<Event> PONG{"pong"};
    constexpr int OWNERS = 40;
    EventDispatcher source;
    std::vector<std::unique_ptr<Counter>> counters;
    std::vector<int> heard;
    for (int owner = 0; owner < OWNERS; ++owner) {
        Counter* counter = counters.emplace_back(std::make_unique<Counter>()).get();
        // Odd owners note their number on PING and even ones on PONG, while the method of every
        // owner listens to PING. The second adding of the method must have no effect.
        source.addEventListener(owner % 2 == 1 ? PING : PONG, counter,
                                [&heard, owner] { heard.push_back(owner); });
        source.addEventListener(PING, counter, &Counter::hear);
        source.addEventListener(PING, counter, &Counter::hear);
        if (owner == 1) {
            source.removeEventListeners(counter);
        }
    }
    // Owner 1 lost everything in the loop and gets back only its method. Owner 3 keeps only its
    // function, owner 7 keeps nothing for PING, and owner 5 ends altogether.
    source.addEventListener(PING, counters[1].get(), &Counter::hear);
    source.removeEventListener(PING, counters[3].get(), &Counter::hear);
    source.removeEventListeners(PING, counters[7].get());
    counters[5].reset();

    source.dispatchEvent(Event(PING));
    std::vector<int> expected;
    for (int owner = 9; owner < OWNERS; owner += 2) {
        expected.push_back(owner);
    }
    // Among the owners below 9, only number 3 still has its function.
    expected.insert(expected.begin(), 3);
    EXPECT_EQ(heard, expected);
    for (int owner = 0; owner < OWNERS; ++owner) {
        if (counters[owner]) {
            EXPECT_EQ(counters[owner]->heard, owner == 3 || owner == 7 ? 0 : 1) << owner;
        }
    }

    heard.clear();
    source.dispatchEvent(Event(PONG));
    // The removals concerned odd owners only, so all 20 listeners to PONG are left and in order.
    EXPECT_EQ(heard.size(), OWNERS / 2);
    EXPECT_TRUE(std::ranges::is_sorted(heard));
}

TEST(EventDispatcher, ListenersAddedOrRemovedInMidDispatchAreNotCalled)
{
    EventDispatcher source;
    Trackable owner;
    Counter added;
    Counter removed;
    source.addEventListener(PING, &owner, [&] {
        source.addEventListener(PING, &added, &Counter::hear);
        source.removeEventListeners(&removed);
    });
    source.addEventListener(PING, &removed, &Counter::hear);
    source.dispatchEvent(Event(PING));
    // The first listener adds one and removes another during the dispatch, and neither may be
    // called by it.
    EXPECT_EQ(added.heard + removed.heard, 0);
}

TEST(EventDispatcher, ListenersSweptInMidDispatchLastUntilItReturnsAndThenEndWithWhatTheyHold)
{
    constexpr int OWNERS = 40;
    EventDispatcher source;
    std::vector<std::unique_ptr<Counter>> owners;
    for (int owner = 0; owner < OWNERS; ++owner) {
        owners.push_back(std::make_unique<Counter>());
    }
    const auto held = std::make_shared<int>(0);
    int heard = 0;
    source.addEventListener(PING, owners[0].get(), [&] {
        for (int owner = 1; owner < OWNERS; ++owner) {
            source.removeEventListeners(owners[owner].get());
        }
    });
    for (int owner = 1; owner < OWNERS; ++owner) {
        source.addEventListener(PING, owners[owner].get(), [&heard, held] { ++heard; });
    }
    // Counts the 39 copies in the listeners and the one held here.
    EXPECT_EQ(held.use_count(), OWNERS);

    source.dispatchEvent(Event(PING));
    // The removed listeners must stay silent even though the dispatch had already begun when they
    // were removed.
    EXPECT_EQ(heard, 0);
    // Enough changes afterwards for the table to sweep the removed listeners out.
    for (int change = 0; change < 4 * OWNERS; ++change) {
        source.addEventListener(PING, owners[0].get(), &Counter::hear);
        source.removeEventListener(PING, owners[0].get(), &Counter::hear);
    }
    // The copies held by the removed listeners have been released by now.
    EXPECT_EQ(held.use_count(), 1);
}

TEST(EventDispatcher, AListenerMayDestroyTheDispatcher)
{
    Counter later;
    auto shared = std::make_shared<EventDispatcher>();
    shared->addEventListener(PING, &later, [&] { shared.reset(); });
    shared->addEventListener(PING, &later, &Counter::hear);
    shared->dispatchEvent(Event(PING));
    // A shared dispatcher lives on until its dispatch is done, so the second listener is still
    // called.
    EXPECT_EQ(later.heard, 1);

    auto unique = std::make_unique<EventDispatcher>();
    unique->addEventListener(PING, &later, [&] { unique.reset(); });
    unique->addEventListener(PING, &later, &Counter::hear);
    unique->dispatchEvent(Event(PING));
    // With a unique owner the dispatcher ends at once, so its second listener is never called and
    // the count stays at 1.
    EXPECT_EQ(later.heard, 1);
}

TEST(EventDispatcher, BubblesAndRelaysACopyWithItsPayload)
{
    DisplayContainer parent;
    const auto child = parent.addNew<DisplayContainer>();
    EventDispatcher relay;
    int relayedCount = 0;
    relay.addEventListener(CountEvent::PING, &relay, [&](CountEvent& event) {
        EXPECT_EQ(event.target(), &relay);
        relayedCount = event.count;
    });
    parent.addEventListener(CountEvent::PING, &relay, [&](Event& event) {
        event.preventDefault();
        // The relay sends a copy that starts out uncancelled, so this returns true although the
        // original was cancelled just before. The original keeps its own targets.
        EXPECT_TRUE(relay.dispatchEvent(event));
        EXPECT_EQ(event.target(), child.get());
        EXPECT_EQ(event.currentTarget(), &parent);
    });
    // False because the parent's listener cancelled the event.
    EXPECT_FALSE(child->dispatchEvent(CountEvent(7)));
    EXPECT_EQ(relayedCount, 7);

    // Stopping the event at the child keeps it from the parent, so it is neither cancelled nor
    // relayed and the count stays at 7.
    child->addEventListener(CountEvent::PING, &relay, [](Event& event) { event.stopPropagation(); });
    EXPECT_TRUE(child->dispatchEvent(CountEvent(8)));
    EXPECT_EQ(relayedCount, 7);
}

/// Takes part itself in both kinds of ping, as `part` says.
class TakingPart : public DisplayContainer {
public:
    std::function<void(Event&)> part;

protected:
    // Names the events that the object wants to handle itself, with no listener registered.
    bool handlesEvent(EventKey type) const override { return type == PING || type == CountEvent::PING; }
    void handleEvent(Event& event) override
    {
        // The part may destroy this object, and with it the function.
        const auto call = part;
        call(event);
    }
};

TEST(EventDispatcher, AnObjectTakesPartInItsEventsWhereTheyReachItBeforeItsListeners)
{
    Trackable owner;
    QStringList heard;
    const auto parent = std::make_shared<TakingPart>();
    const auto child = parent->addNew<DisplayContainer>();
    parent->part = [&](Event&) { heard << "part"; };
    parent->addEventListener(CountEvent::PING, &owner, [&] { heard << "listener"; });

    parent->dispatchEvent(Event(PING));
    child->dispatchEvent(CountEvent(1));
    // The plain ping finds no listener on the parent and gives the first "part". The child's event
    // bubbles up and gives the other two words.
    EXPECT_EQ(heard.join(' '), "part part listener");
    heard.clear();

    parent->part = [&](Event& event) {
        heard << "part";
        // Stopping at once in the part also shuts out the object's own listeners.
        event.stopImmediatePropagation();
    };
    child->dispatchEvent(CountEvent(2));
    EXPECT_EQ(heard.join(' '), "part");
    heard.clear();
    child->addEventListener(CountEvent::PING, &owner, [](Event& event) { event.stopPropagation(); });
    child->dispatchEvent(CountEvent(3));
    // An event stopped at the child reaches neither the part nor the listener of the parent.
    EXPECT_TRUE(heard.empty());

    auto unique = std::make_unique<TakingPart>();
    // The part destroys its object, so the listener added next must not run.
    unique->part = [&](Event&) { unique.reset(); };
    unique->addEventListener(PING, &owner, [&] { heard << "listener of an ended object"; });
    unique->dispatchEvent(Event(PING));
    EXPECT_FALSE(unique);
    EXPECT_TRUE(heard.empty());
}

TEST(WeakRef, WorksInAConstructorAndIsNullInTheDestructor)
{
    struct Probe : Trackable {
        ~Probe() override { EXPECT_FALSE(self); }
        // Made while the object is still being built, before a shared pointer owns it, and yet it
        // can be locked afterwards.
        WeakRef<Probe> self{this};
    };
    const auto probe = std::make_shared<Probe>();
    EXPECT_EQ(probe->self.lock(), probe);
}

} // namespace
} // namespace kestrin
