/*
 * Drives components through whole frames and checks the order of their work, their styles, their
 * skins and the cutting of labels. Probes attached to a driven stage write each step into a list,
 * and advancing the clock by a frame turns pending invalidations into such steps. The label tests
 * need no stage: they set a caption and a box, cut, and read the text back.
 */
#include "runtime/components/Group.h"
#include "runtime/components/Label.h"
#include "runtime/components/SkinnableComponent.h"
#include "runtime/components/StyleSheet.h"
#include "support/EventLog.h"
#include "support/RuntimeTest.h"
#include "support/ScriptSamples.h"
#include "support/StageDriver.h"

namespace kestrin {
namespace {

/// Writes each of its steps into a shared list.
class Probe : public Component {
public:
    Probe(QString label, QStringList& steps) : Component("Probe"), _label(std::move(label)), _steps(steps) {}

    std::function<void()> onCommit = [] {};
    // What measure() reports; changing it has no effect until the size is invalidated.
    QSizeF wanted{0, 0};

protected:
    void commitProperties() override
    {
        _steps << "commit:" + _label;
        onCommit();
    }
    QSizeF measure() const override
    {
        _steps << "measure:" + _label;
        return wanted;
    }
    void updateDisplayList() override { _steps << "layout:" + _label; }

private:
    QString _label;
    // Refers to the fixture's list, which must outlive the probe.
    QStringList& _steps;
};

// A host that can't do without a part named "content", which it fetches when a skin is attached.
class Panel : public SkinnableComponent {
public:
    static constexpr std::string_view STYLE_CLASS = "Panel";
    Panel() : SkinnableComponent(STYLE_CLASS) {}

    std::shared_ptr<Group> content;

protected:
    void attachSkin() override { content = requiredPart<Group>("content"); }
};

// Offers its group under a name the caller may change, so that a test can build a skin lacking the
// part its host requires.
class PanelSkin : public SkinOf<Panel> {
public:
    explicit PanelSkin(Panel& host, const QString& partName = "content") : SkinOf(host)
    {
        offerPart(partName, addNew<Group>());
    }

protected:
    // The style is declared for the host's class, not for the skin, so a height of 44 shows that
    // the skin reads its host's styles.
    QSizeF measure() const override { return {0, style().number("panelHeight")}; }
};

class ComponentTest : public RuntimeTest {
protected:
    QString nextFrame()
    {
        clock.advanceFrames();
        // Emptying the list here makes each result cover the steps since the last call.
        return std::exchange(steps, {}).join(' ');
    }

    // Stands before the driver and the probes because they are built with it and destroyed before
    // it.
    QStringList steps;
    StageDriver driver;
    std::shared_ptr<Probe> outer = driver.root().addNew<Probe>("outer", steps);
    std::shared_ptr<Probe> inner = outer->addNew<Probe>("inner", steps);
};

TEST_F(ComponentTest, DoesAFramesWorkOnceWithParentsCommittingFirstAndChildrenMeasuringFirst)
{
    EventLog log(*outer, Component::UPDATE_COMPLETE);
    EXPECT_FALSE(outer->isInitialized());
    EXPECT_EQ(nextFrame(), "commit:outer commit:inner measure:inner measure:outer layout:outer layout:inner");
    EXPECT_EQ(log.take(), "updateComplete");
    EXPECT_TRUE(outer->isInitialized());

    // Two invalidations before a frame must merge into one commit, and nothing may run before the
    // frame comes.
    inner->invalidateProperties();
    inner->invalidateProperties();
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_EQ(nextFrame(), "commit:inner");
    // The outer component had no work of its own in this frame, so it doesn't report an update.
    EXPECT_EQ(log.take(), "");
    EXPECT_TRUE(clock.isIdle());
}

TEST_F(ComponentTest, ANewPreferredSizeLaysTheParentOutAgain)
{
    nextFrame();
    inner->invalidateSize();
    // The measured size is the same as before, so the work ends here and the parent is left alone.
    EXPECT_EQ(nextFrame(), "measure:inner");

    inner->wanted = {10, 20};
    inner->invalidateSize();
    EXPECT_EQ(nextFrame(), "measure:inner measure:outer layout:outer");
}

TEST_F(ComponentTest, SurvivesACommitThatRaisesOrNeverSettles)
{
    outer->onCommit = [] { throw Error("broken"); };
    // The error ends neither the frame nor the test: the layout still reaches the inner probe.
    EXPECT_THAT(nextFrame().toStdString(), testing::EndsWith("layout:inner"));
    EXPECT_TRUE(clock.isIdle());

    // Each commit asks for another one. The frame must end all the same, and the work must go on
    // in the next frame.
    outer->onCommit = [this] { outer->invalidateProperties(); };
    outer->invalidateProperties();
    nextFrame();
    EXPECT_NE(nextFrame(), "");
}

TEST_F(ComponentTest, OwnStylesLieOverNamedStylesOverClassStyles)
{
    auto sheet = std::make_shared<StyleSheet>();
    sheet->declareClass("Probe", {{"a", 1}, {"b", 1}, {"c", 1}});
    sheet->declareName("special", {{"b", 2}, {"c", 2}});
    inner->setStyleName("special");
    inner->setStyle({{"c", 3}});
    // Without a sheet the style is undeclared and reads as 0.
    EXPECT_EQ(inner->style().number("a"), 0);

    // Set on the outer component, the sheet also serves the inner one. There a comes from the
    // class, b from the name and c from the component itself.
    outer->setStyleSheet(sheet);
    EXPECT_EQ(inner->style().number("a"), 1);
    EXPECT_EQ(inner->style().number("b"), 2);
    EXPECT_EQ(inner->style().number("c"), 3);
    EXPECT_EQ(outer->style().number("c"), 1);
}

TEST_F(ComponentTest, ASkinComesFromTheSheetReadsItsHostsStylesAndMustOfferTheRequiredParts)
{
    auto sheet = std::make_shared<StyleSheet>();
    sheet->assignSkin<PanelSkin>();
    sheet->declareClass(Panel::STYLE_CLASS, {{"panelHeight", 44}});
    outer->setStyleSheet(sheet);
    const auto panel = outer->addNew<Panel>();
    // The skin is stretched to this explicit size, while the preferred height still comes from
    // what the skin measures.
    panel->setSize({100, 50});
    nextFrame();

    ASSERT_TRUE(panel->content);
    EXPECT_EQ(panel->skin()->size(), QSizeF(100, 50));
    EXPECT_EQ(panel->preferredSize().height(), 44);

    // The refused skin isn't kept, and the earlier one is gone too, so the panel ends up with no
    // children.
    EXPECT_THROW(panel->setSkin(std::make_shared<PanelSkin>(*panel, "other")), Error);
    EXPECT_EQ(panel->numChildren(), 0);
}

TEST_F(ComponentTest, ALabelIsCutToItsBoxAndComesBackWhole)
{
    Label label;
    label.setCaption("Chemistry laboratory");
    label.centerIn({0, 0, 60, 20});
    label.truncateToFit();
    EXPECT_THAT(label.text().toStdString(), testing::MatchesRegex("Chem[a-z]*\\.\\.\\."));
    EXPECT_LE(label.textWidth(), 60);

    // The wider box must bring back the whole caption, so a cut has to start from the caption and
    // not from the text last shown.
    label.centerIn({0, 0, 300, 20});
    label.truncateToFit();
    EXPECT_EQ(label.text(), "Chemistry laboratory");
}

TEST_F(ComponentTest, ALabelIsCutOnlyWhereTwoCharactersMeet)
{
    const QString indicator = "...";
    for (const auto& [what, sample, boundaries] : scriptSamples()) {
        // Followed by more, so that the indicator fits in every box below.
        const QString caption = sample + "Kestrin";
        Label label;
        label.setCaption(caption);
        const double whole = label.preferredSize().width();
        // Each width is below that of the whole caption, so the label has to cut every time.
        for (double width = 20; width < whole; width += 2) {
            SCOPED_TRACE(std::string(what) + " in " + std::to_string(int(width)) + " pixels");
            label.centerIn({0, 0, width, 20});
            label.truncateToFit();
            ASSERT_TRUE(label.text().endsWith(indicator)) << qPrintable(label.text());
            const QString kept = label.text().chopped(indicator.size());
            ASSERT_TRUE(caption.startsWith(kept));
            // Up to the end of the sample a cut must fall on a listed boundary or leave nothing.
            // Past it come plain Latin letters, where this check isn't needed.
            if (kept.size() <= sample.size()) {
                EXPECT_TRUE(kept.isEmpty() || std::ranges::count(boundaries, kept.size()) == 1)
                    << qPrintable(kept);
            }
        }
    }
}

TEST_F(ComponentTest, ALabelPutsItsIndicatorOutsideWhatItsCutLeavesOpen)
{
    const QString indicator = "...";
    // Each opening character changes the text direction until its closing one, so a cut that drops
    // the closing one would leave the direction open.
    const struct {
        const char* what;
        QChar opens;
        QChar closes;
    } cases[] = {
        {"an override", QChar(0x202E), QChar(0x202C)},
        {"an embedding", QChar(0x202B), QChar(0x202C)},
        {"an isolate", QChar(0x2067), QChar(0x2069)},
    };
    for (const auto& [what, opens, closes] : cases) {
        SCOPED_TRACE(what);
        const QString caption = opens + QString("Kestrin Gate and more");
        Label label;
        label.setCaption(caption);
        label.centerIn({0, 0, 90, 20});
        label.truncateToFit();
        const QString shown = label.text();
        // The closing character must come before the dots, or they would be ordered as part of the
        // text inside.
        EXPECT_TRUE(shown.endsWith(closes + indicator)) << qPrintable(shown);
        // Takes off the three dots and the one closing character.
        const QString kept = shown.chopped(indicator.size() + 1);
        EXPECT_TRUE(caption.startsWith(kept) && kept.startsWith(opens + QString("Kestrin")))
            << qPrintable(kept);
        EXPECT_LE(label.textWidth(), 90);
    }
}

} // namespace
} // namespace kestrin
