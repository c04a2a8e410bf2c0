/*
 * Checks the picture that a map gives for printing and the context menu entry that starts the
 * printing. The fixture replaces the platform's print and menu functions: the menu picks the last
 * caption offered, and whatever gets printed is collected as an image. A test can thus go from a
 * right click to the finished picture without a dialog or a printer. The size and the contents of
 * the picture are also checked directly on the map.
 */
#include "maplib/tilemap/controls/Control.h"
#include "runtime/display/ContextMenu.h"
#include "support/MapTest.h"

#include <QApplication>
#include <QContextMenuEvent>

namespace kestrin::maplib {
namespace {

class Printing : public MapTest {
protected:
    Printing() : MapTest({.size = {550, 475}, .mobile = false})
    {
        platform().print = [this](const QImage& picture) { printed.push_back(picture); };
    }

    /// Opens the context menu over the map, chooses its last entry, and gives all of its captions.
    QString chooseLastEntry()
    {
        // Stays empty when no menu is opened, because the function below is then not called.
        QString offered;
        platform().chooseFromMenu = [&](const QStringList& captions, QPoint) {
            offered = captions.join('|');
            // The platform expects the index of the chosen caption, so this picks the last one.
            return int(captions.size()) - 1;
        };
        QContextMenuEvent event(QContextMenuEvent::Mouse, {100, 100}, {});
        QApplication::sendEvent(&driver.stage(), &event);
        return offered;
    }

    std::shared_ptr<Control> addRedControl(double x, bool printable)
    {
        auto control = std::make_shared<Control>();
        control->drawing().beginFill(0xFF0000);
        control->drawing().drawRect({x, 0, 50, 50});
        control->setPrintable(printable);
        map->addControl(control);
        return control;
    }

    std::vector<QImage> printed;
};

TEST_F(Printing, ThePictureHasTheAskedSizeAndOnlyThePrintableControls)
{
    loadTiles();
    const auto plain = addRedControl(0, false);
    addRedControl(500, true);
    const auto hidden = addRedControl(100, false);
    hidden->setVisible(false);

    const QImage picture = map->getPrintableBitmap(400, 400, true);
    // The width of 400 is kept, and 400 * 475 / 550 is 345.45, which is cut to 345.
    EXPECT_EQ(picture.size(), QSize(400, 345));
    // At this scale the pixel (10, 10) shows the map's point (13.75, 13.75). That lies inside the
    // square of the control that is not printable, so the tile colour proves that the control was
    // left out.
    EXPECT_EQ(picture.pixel(10, 10) & RGB_MASK, TILE_COLOR);
    EXPECT_EQ(picture.pixel(390, 10) & RGB_MASK, 0xFF0000u);
    // Controls are left out only for the picture: the visible one must be visible afterwards, and
    // the one hidden before must not be turned on.
    EXPECT_TRUE(plain->isVisible());
    EXPECT_FALSE(hidden->isVisible());

    // Here the height decides: 100 * 550 / 475 is 115.79, cut to 115.
    EXPECT_EQ(map->getPrintableBitmap(1000, 100, true).size(), QSize(115, 100));
    // The width is kept whenever the height that goes with it fits: 116 * 475 / 550 is 100.18.
    EXPECT_EQ(map->getPrintableBitmap(116, 100, true).size(), QSize(116, 100));
    EXPECT_EQ(map->getPrintableBitmap(400, 400, false).size(), QSize(400, 400));
}

TEST_F(Printing, OnlyADesktopMapOffersToPrintItself)
{
    EXPECT_EQ(chooseLastEntry(), "Print Map");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].size(), QSize(550, 475));

    map->setShowPrintMapContextMenu(false);
    EXPECT_EQ(chooseLastEntry(), "");

    // On a mobile map the setter has no effect, so the getter still gives false.
    makeMap({}).setShowPrintMapContextMenu(true);
    EXPECT_FALSE(map->showPrintMapContextMenu());
    EXPECT_EQ(chooseLastEntry(), "");
}

TEST_F(Printing, TheItemJoinsAnAncestorsMenuWhileTheMapIsOnTheStage)
{
    map->removeFromParent();
    const auto frame = driver.root().addNew<DisplayContainer>();
    // The frame needs a filled area under the click at (100, 100), or nothing of it would be hit
    // once the map is gone.
    frame->drawing().beginFill(0);
    frame->drawing().drawRect({0, 0, 200, 200});
    frame->setContextMenu(std::make_shared<ContextMenu>());
    frame->contextMenu()->customItems.push_back({"Help", this, [] {}});

    frame->addChild(map);
    EXPECT_EQ(chooseLastEntry(), "Help|Print Map");
    map->removeFromParent();
    EXPECT_EQ(chooseLastEntry(), "Help|Print...");
    // Both choices print: first the map's own entry, then the general one that returns when the
    // map leaves.
    EXPECT_EQ(printed.size(), 2u);
}

} // namespace
} // namespace kestrin::maplib
