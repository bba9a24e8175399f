/*
 * Checks what the classic pages have in common, and the two overlays that can lie above them, a
 * toast and a loading page. A bare page is put into a scene, asked for its mask, its control lock
 * or its top bar, and then judged by opacity, positions and reported taps. Time moves only when a
 * test advances it, so each check of an animation depends on the time already spent in that test.
 * Callbacks write names into a shared list of reports, and taking the list lets the next check
 * start from an empty one.
 */
#include "ClassicUI/Widgets/ButtonEx.h"
#include "ClassicUI/Widgets/ClassicStyle.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "ClassicUI/Widgets/IPage.h"
#include "ClassicUI/Widgets/LoadingUI.h"
#include "ClassicUI/Widgets/TipsLayer.h"
#include "Core/Looks/ColorMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/Sprite.h"
#include "Tests/ClassicUI/ClassicLook.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// The least a page needs to be created, with a top menu handler that does nothing. The using
// declaration makes the notification public, so that a test can send it itself.
class PlainPage : public IPage {
public:
    // The base comes first because it makes the mask layer. The size set afterwards then reaches
    // the mask too, which is how it comes to measure 640 by 900.
    bool init(Size size) {
        if (!IPage::init())
            return false;
        setContentSize(size);
        return true;
    }
    void onTopMenu(bool& /*handled*/) override {}
    using IPage::notifyTopbarChanged;
};

class ClassicPages : public testing::Test, public test::ClassicLook {
protected:
    PlainPage& addPage() {
        auto* page = create<PlainPage>(Size{640, 900});
        scene().addChild(page);
        return *page;
    }
};

TEST_F(ClassicPages, AMaskFadesInThreeTenthsOfASecondWhateverItIsAsked) {
    PlainPage& page = addPage();
    const Node& mask = *page.getMaskLayer();
    EXPECT_EQ(mask.getOpacity(), 0);
    EXPECT_EQ(mask.getContentSize(), Size(640, 900));

    // A duration of zero applies the opacity at once, and the tiny one below counts as zero too.
    // Any real fade lasts 0.3 s: the 5 s asked for are over after 0.31. Fully shown means 220, not
    // 255.
    page.showMaskLayer(true, 0);
    EXPECT_EQ(mask.getOpacity(), 220);
    page.showMaskLayer(false, 0.0000005F);
    EXPECT_EQ(mask.getOpacity(), 0);
    page.showMaskLayer(true, 5);
    advance(0.31);
    EXPECT_EQ(mask.getOpacity(), 220);
}

TEST_F(ClassicPages, APageWithoutControlLetsNoTapThrough) {
    PlainPage& page = addPage();
    CommonButton* button =
        CommonButton::create("OK", {170, 70}, colors::White, colors::Black, colors::White, colors::Gray);
    button->_clickCallback = report("button");
    page.addChild(button);
    ButtonEx* key = ButtonEx::create({100, 100}, colors::Gray, colors::White);
    // Moved away from the button, which stays where it was created, so that each tap can only hit
    // one of them.
    key->setPosition({300, 300});
    key->_clickCallback = report("key");
    page.addChild(key);

    // Locks both kinds of button through the page, without touching either. The taps made
    // meanwhile are lost, not saved up: after unlocking, the list holds one report for each.
    page.enableControl(false);
    EXPECT_FALSE(page.isControlEnabled());
    tap(button);
    tap(key);
    EXPECT_THAT(takeReports(), IsEmpty());
    page.enableControl(true);
    tap(button);
    tap(key);
    EXPECT_THAT(takeReports(), ElementsAre("button", "key"));
}

TEST_F(ClassicPages, APageKeepsItsWishesForTheTopBarUntilItSaysSo) {
    PlainPage& page = addPage();
    EXPECT_EQ(page.getCurTopbarMode(), TOP_BAR_MODE::Menu);
    EXPECT_STREQ(page.getCurTopbarTitle(), "TILVARO");
    page.notifyTopbarChanged() /* with no callback set */;

    page.setTopbarChangedCallback(report("changed"));
    // The setters only store the values. The callback runs when the page notifies, so mode and
    // title can change together and cost the top bar one update.
    page.setCurTopbarMode(TOP_BAR_MODE::Setting);
    page.setCurTopbarTitle("Settings");
    EXPECT_THAT(takeReports(), IsEmpty());
    page.notifyTopbarChanged();
    EXPECT_THAT(takeReports(), ElementsAre("changed"));
    EXPECT_EQ(page.getCurTopbarMode(), TOP_BAR_MODE::Setting);
    EXPECT_STREQ(page.getCurTopbarTitle(), "Settings");

    // Made without init, so it has no mask yet. Setting its size has to cope with that.
    auto* unset = make<PlainPage>();
    unset->setContentSize({100, 100});
    EXPECT_EQ(unset->getMaskLayer(), nullptr) << "only the page's own size changes before its set-up";
}

TEST_F(ClassicPages, AToastRisesIntoPlaceAndGoesAfterASecond) {
    auto* parent = scene().add<Layer>();
    parent->setContentSize({640, 1000});
    // The last argument is the resting height as a share of the parent, 0.5 * 1000 = 500. The
    // toast starts 100 below that and has arrived, fully opaque, after 0.18 s.
    TipsLayer* tips = TipsLayer::show(*parent, "", 0.5F);
    EXPECT_EQ(tips->getPosition(), Vec2(320, 400));
    advance(0.18);
    EXPECT_EQ(tips->getPosition(), Vec2(320, 500));
    EXPECT_EQ(tips->getOpacity(), 255);
    EXPECT_TRUE(near(pixelAt({320, 500}), classic::accentColor())) << "an empty text shows only the band";

    // Together with the 0.18 s already spent this ends 0.05 s after the show time, when the toast
    // must have removed itself from its parent.
    advance(TipsLayer::ShowTime - 0.18 + 0.05);
    EXPECT_THAT(parent->getChildren(), IsEmpty());
}

TEST_F(ClassicPages, TheLoadingPageWavesItsSquaresAndSwallowsEveryTouch) {
    // The button fills the whole page behind the loading layer, so a tap that slipped through
    // anywhere would be reported.
    auto* button =
        CommonButton::create("Behind", {640, 1136}, colors::White, colors::Black, colors::White, colors::Gray);
    button->_clickCallback = report("behind");
    scene().addChild(button);
    LoadingUI* loading = LoadingUI::createLayer({640, 1136});
    scene().addChild(loading);
    std::vector<Node*> menus;
    loading->setMenuCallback([&](Node* page) { menus.push_back(page); });

    // Three columns 32 apart make 96, and (640 - 96) / 2 = 272 centres them.
    EXPECT_EQ(loading->getBlockContainer()->getPosition(), Vec2(272, 624));
    EXPECT_EQ(loading->getBlock(1, 2)->getPosition() - loading->getBlock(0, 2)->getPosition(), Vec2(32, 0));

    // The wave reaches the lower left square first and the upper right one 0.4 s later.
    advance(0.35);
    EXPECT_NEAR(loading->getBlock(0, 0)->getScale(), 0.3, 0.04);
    EXPECT_NEAR(loading->getBlock(2, 2)->getScale(), 1, 0.001);
    advance(1.7);
    EXPECT_NEAR(loading->getBlock(0, 0)->getScale(), 0.3, 0.04) << "the waves repeat";

    tap(Vec2{20, 20});
    tap(Vec2{320, 640});
    EXPECT_THAT(takeReports(), IsEmpty());

    loading->stopLoadingAnimation();
    const float frozen = loading->getBlock(1, 1)->getScale();
    const std::int64_t ticks = loading->getTickCount();
    advance(0.5);
    EXPECT_EQ(loading->getBlock(1, 1)->getScale(), frozen);
    EXPECT_EQ(loading->getTickCount(), ticks);

    // Resuming twice must not start a second timer. One timer ticks about ten times in the second
    // that follows, two would give about twenty.
    loading->resumeLoadingAnimation();
    loading->resumeLoadingAnimation();
    advance(1);
    EXPECT_NEAR(static_cast<double>(loading->getTickCount() - ticks), 10, 1.5) << "one timer, not two";

    bool handled = false;
    loading->onTopMenu(handled);
    EXPECT_THAT(menus, ElementsAre(loading));
}

} // namespace
} // namespace tilvaro
