/*
 * Checks what an observable list announces: its own changes, with the items they concern, and
 * changes inside the items it holds. The first test collects typed notices and compares them in
 * one go at the end; the second counts what arrives for one item held twice.
 */
#include "runtime/collections/ObservableList.h"

#include "support/EventLog.h"
#include "support/RuntimeTest.h"

namespace kestrin {
namespace {

using ObservableListTest = RuntimeTest;
using testing::ElementsAre;

TEST_F(ObservableListTest, AnnouncesEachChangeWithTheItemsConcerned)
{
    using Notice = std::tuple<CollectionChange, std::vector<int>, std::vector<int>>;
    ObservableList<int> list({1, 2});
    std::vector<Notice> notices;
    list.addEventListener(CollectionEvent<int>::COLLECTION_CHANGE, this,
                          [&](const CollectionEvent<int>& event) {
                              notices.emplace_back(event.kind, event.items, event.removed);
                          });

    // The items go from 1 2 to 1 3 4 2, then 3 4 2, then 3 5 2, and the move takes 3 to the end.
    list.addAllAt({3, 4}, 1);
    list.removeItemAt(0);
    list.setItemAt(5, 1);
    list.moveItem(0, 2);
    EXPECT_THAT(list.items(), ElementsAre(5, 2, 3));
    // Index 3 is already out of range for a move among three items. A refused call must announce
    // nothing, which the list of notices below confirms.
    EXPECT_THROW(list.moveItem(0, 3), Error);
    EXPECT_THROW(list.addItemAt(6, -1), Error);
    EXPECT_EQ(list.length(), 3);
    list.removeAll();

    using enum CollectionChange;
    EXPECT_THAT(notices,
                ElementsAre(Notice(Add, {3, 4}, {}), Notice(Remove, {}, {1}), Notice(Replace, {5}, {4}),
                            Notice(Move, {3}, {}), Notice(Reset, {}, {})));
}

TEST_F(ObservableListTest, PassesOnAnItemsChangesOnceForAsLongAsItHoldsTheItem)
{
    using Item = std::shared_ptr<EventDispatcher>;
    const auto item = std::make_shared<EventDispatcher>();
    ObservableList<Item> list({item, item});
    const auto noticesOfAChange = [&] {
        // A new log for each change keeps the notice of the removal itself out of the result.
        EventLog log(list, CollectionEvent<Item>::COLLECTION_CHANGE);
        item->dispatchEvent(PropertyChangeEvent("size", 1, 2));
        return log.take();
    };

    EXPECT_EQ(noticesOfAChange(), "collectionChange");
    list.removeItemAt(0);
    // One of the two entries is left, so the list must still be listening to the item.
    EXPECT_EQ(noticesOfAChange(), "collectionChange");
    list.removeItemAt(0);
    EXPECT_EQ(noticesOfAChange(), "");
}

} // namespace
} // namespace kestrin
