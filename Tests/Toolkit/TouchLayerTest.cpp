/*
 * Sends taps, drags, wheel turns and back keys to touch layers, pages and overlays, and checks
 * which of them get the input. Where touches are tested, a Probe adds a letter for each event it
 * receives; the test drives the harness, takes the letters and compares them with the expected
 * string. The back key test gathers the names of the overlays in the same way, and the last test
 * reads pixels to check a drawn border.
 */
#include "Toolkit/TouchLayer.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Widgets/ScrollView.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"
#include "Toolkit/ILayer.h"
#include "Toolkit/LayerMgr.h"
#include "Toolkit/UIBase.h"

#include <gtest/gtest.h>

namespace tilvaro {
namespace {

using namespace engine;

/// Writes down what happens to it: b for began, e for ended, c for a click.
class Probe : public TouchLayer {
public:
    explicit Probe(const Rect& area) {
        setTouchRect(area);
        enableTouch(true, true);
        setTouchBeganCallback([this](const Touch&) { _events += 'b'; });
        setTouchEndedCallback([this](const Touch&) { _events += 'e'; });
    }
    void onClicked(Vec2 /*point*/) override { _events += 'c'; }
    // Empties the record as it hands it over, so that each check sees only what came since the one
    // before.
    std::string takeEvents() { return std::exchange(_events, {}); }

private:
    std::string _events;
};

constexpr Rect Square{100, 100, 100, 100};
// A size of -1 by -1 means no bounds: such a probe is hit wherever the scene is touched.
constexpr Rect Anywhere{0, 0, -1, -1};

class Toolkit : public testing::Test, public engine::test::Harness {
protected:
    test::Installation _installation;
};

TEST_F(Toolkit, TellsTapsFromSlides) {
    struct Case {
        Rect area;
        Vec2 from;
        Vec2 to;
        std::string events;
    };
    // The far corner {200, 200} still counts as inside. A slide of 15.9 units is a tap and one of
    // 16 is not. Leaving the area loses the end as well as the click, and a touch that starts
    // outside is not taken up when it moves in. Without bounds even a slide of over 1000 units
    // clicks.
    for (const auto& [area, from, to, events] : std::vector<Case>{
             {Square, {195, 195}, {200, 200}, "bec"},
             {Square, {150, 150}, {165.9, 150}, "bec"},
             {Square, {150, 150}, {166, 150}, "be"},
             {Square, {195, 150}, {201, 150}, "b"},
             {Square, {201, 150}, {195, 150}, ""},
             {Anywhere, {10, 10}, {600, 900}, "bec"},
         }) {
        auto* probe = scene().add<Probe>(area);
        drag(from, to);
        EXPECT_EQ(probe->takeEvents(), events) << from.x << " to " << to.x;
        // Otherwise this probe would still lie in the scene and could take the touches of the next
        // case.
        probe->removeFromParent();
    }
}

TEST_F(Toolkit, TakesNoTouchWhereItCannotBeSeen) {
    auto* parent = scene().add<Panel>(Size{150, 300});
    parent->setClipping(true);
    auto* probe = parent->add<Probe>(Square);

    // The probe spans x from 100 to 200 but its parent ends at 150, so 175 lies in the part that
    // is clipped away and 125 in the part that shows.
    tap({175, 150});
    EXPECT_EQ(probe->takeEvents(), "");
    tap({125, 150});
    EXPECT_EQ(probe->takeEvents(), "bec");
    parent->setVisible(false);
    tap({125, 150});
    EXPECT_EQ(probe->takeEvents(), "");
}

TEST_F(Toolkit, ACoverKeepsTheWheelFromAListButARowDoesNot) {
    auto* list = scene().add<ScrollView>(Size{400, 400});
    list->setInnerSize({400, 4000});
    // The row takes touches just as the cover does, but it sits inside the list, so the wheel must
    // still reach the list through it.
    list->add<Probe>(Anywhere);
    auto* cover = scene().add<Probe>(Square);

    stage().wheel(Square.center(), -1);
    advance(1);
    EXPECT_EQ(list->getScrollOffset(), 0);

    cover->removeFromParent();
    stage().wheel(Square.center(), -1);
    advance(1);
    EXPECT_GT(list->getScrollOffset(), 0);
}

TEST_F(Toolkit, APageWithoutControlBlocksItsOwnArea) {
    auto* page = scene().add<ILayer>();
    auto* probe = page->add<Probe>(Anywhere);
    page->setContentSize({300, 300});
    page->enableControl(false);

    // The page measures 300 by 300 while its child has no bounds: {150, 150} falls in the blocked
    // area, {400, 400} beyond it.
    tap({150, 150});
    EXPECT_EQ(probe->takeEvents(), "");
    tap({400, 400});
    EXPECT_EQ(probe->takeEvents(), "bec");
    page->enableControl(true);
    tap({150, 150});
    EXPECT_EQ(probe->takeEvents(), "bec");
}

TEST_F(Toolkit, OverlaysGetTheBackKeyNewestFirstUntilTheyLeave) {
    std::string order;
    for (const char name : {'a', 'b'}) {
        auto* overlay = scene().add<ILayer>();
        overlay->setAsTopLayer(true);
        // Registering twice must count once, or a name could turn up twice in `order`.
        overlay->setAsTopLayer(true);
        overlay->setExitCallback([&order, name](Node* page) {
            order += name;
            page->removeFromParent();
        });
    }
    make<ILayer>()->setAsTopLayer(true); // Never shown, and freed with the frame.
    // Lets the unshown overlay be freed. It registered last, so if it stayed listed it would be
    // offered the back key first.
    step();

    while (LayerMgr::getInstance()->offerBackToTopLayers())
        step();
    EXPECT_EQ(order, "ba");
}

TEST_F(Toolkit, AFrameBorderIsHollow) {
    Sprite* frame = UIBase::createFrameBorder({100, 40}, 2);
    frame->setAnchor(anchor::BottomLeft);
    scene().addChild(frame);

    EXPECT_EQ(frame->getContentSize(), Size(100, 40));
    // Half a unit inside each edge lies within the border's width of 2. The point {3.5, 3.5} is
    // past it and must look like the bare scene at {300, 300}.
    for (const Vec2 side : {Vec2{0.5, 20}, Vec2{99.5, 20}, Vec2{50, 0.5}, Vec2{50, 39.5}})
        EXPECT_EQ(pixelAt(side), colors::White);
    EXPECT_EQ(pixelAt({3.5, 3.5}), pixelAt({300, 300}));
}

} // namespace
} // namespace tilvaro
