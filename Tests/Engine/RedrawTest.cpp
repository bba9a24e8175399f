/*
 * Checks that drawing only what changed gives the same screen as drawing everything, and that
 * frames and updates are asked for only with cause. A case changes the shared scene, draws the
 * partial frame, calls redrawAll() and compares the two pictures. The table cases run both with a
 * window that keeps its content and with one that loses it after a frame. The restless cases add a
 * node that moves between kept pictures of what lies under and over it.
 */
#include "Engine/Rendering/DrawNode.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Widget.h"
#include "Tests/Support/Engine/Harness.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

using namespace colors;

constexpr Color Yellow{255, 220, 0};
constexpr Color Orange{255, 140, 0};
constexpr Color Cyan{0, 220, 220};
constexpr Color Magenta{220, 0, 220};

/// Counts the frames that look at it.
class Witness : public Node {
public:
    int drawn = 0;

protected:
    // Puts nothing on the screen, so the count can be watched without changing what a frame shows.
    void draw(Renderer& /*renderer*/, const Transform& /*toTarget*/, Color /*color*/) override { ++drawn; }
};

/// A scene of the kinds of node that draw, each of which a case below changes.
class RedrawTest : public testing::Test, protected test::Harness {
protected:
    RedrawTest() {
        background = scene().add<ColorLayer>(Color(40, 40, 40));
        auto* checks = make<Texture>(Image(8, 8, Blue));
        sprite = scene().add<Sprite>(checks);
        sprite->setContentSize({120, 80});
        sprite->setPosition({200, 300});
        // Covers 190..290 by 270..370 and so overlaps the sprite, which covers 140..260 by
        // 260..340. Changes of order, blending and opacity show in that overlap.
        other = scene().add<Sprite>(make<Texture>(Image(4, 4, Green)));
        other->setContentSize({100, 100});
        other->setPosition({240, 320});
        label = scene().add<Label>("12:34", "", 40);
        label->setPosition({375, 900});
        shapes = scene().add<DrawNode>();
        shapes->drawSolidRect({500, 500, 60, 60}, Red, 8);
        panel = scene().add<Panel>(Size{100, 60});
        panel->setPosition({50, 1100});
        panel->setBackgroundColor(Yellow);
        target = scene().add<RenderTarget>(Size{64, 64});
        target->setPosition({600, 1200});
        target->clear(Magenta);
        effect = scene().add<Sprite>(textures::white());
        effect->setContentSize({80, 80});
        effect->setPosition({100, 600});
        // The whole colour comes from the uniform, so a new value for it changes the screen though
        // the node's own settings stay the same.
        effect->setShader(Shader::get("uniform vec4 u_tint; void main() { fragColor = u_tint; }"))
            ->setUniform("u_tint", Cyan);
        witness = scene().add<Witness>();
    }

    /// What the screen shows after drawing only what changed, and what it shows when drawn whole.
    std::pair<Image, Image> drawnBothWays() {
        // The partial picture has to be taken first: after redrawAll() the next frame is a whole
        // one.
        Image changed = screenshot();
        stage().redrawAll();
        return {std::move(changed), screenshot()};
    }

    // The scene holds the nodes and these pointers only borrow them. Once a case has removed a
    // node from the scene, its pointer must not be used again.
    ColorLayer* background;
    Sprite* sprite;
    Sprite* other;
    Label* label;
    DrawNode* shapes;
    Panel* panel;
    RenderTarget* target;
    Sprite* effect;
    Witness* witness;
};

/// Whether the window keeps what was drawn into it, so that a frame is drawn straight into it, or the renderer keeps a
/// copy of the frame and restores the window from it.
class KeptFrame : public testing::WithParamInterface<bool> {
protected:
    // The renderer's setting outlasts a fixture, so the destructor puts it back to false. Fixtures
    // name RedrawTest before this class among their bases: the harness is then built before the
    // setting is made and taken down after it is undone.
    KeptFrame() { renderer().setWindowKeepsFrame(GetParam()); }
    KeptFrame(const KeptFrame&) = delete;
    KeptFrame& operator=(const KeptFrame&) = delete;
    ~KeptFrame() { renderer().setWindowKeepsFrame(false); }

public:
    static std::string name(const testing::TestParamInfo<bool>& info) {
        return info.param ? "KeptByTheWindow" : "CopiedBack";
    }

protected:
    /// Draws a frame and returns what the screen then shows. A window that does not keep its frame may hold anything
    /// once its frame has been shown, so this one is then filled with junk. Without a change, nothing is shown anew.
    Image show() {
        // False means that the screen already shows the right thing. Nothing is read then, and the
        // picture of the last frame that was drawn still holds.
        if (stage().draw()) {
            _shown = Renderer::read({.viewport = stage().viewport()});
            // The junk goes in after the picture is read. If the next partial frame relied on the
            // window's old content, the junk would show up in the comparison with the whole frame.
            if (!GetParam())
                Renderer::clear({.viewport = stage().viewport()}, Color(255, 0, 128));
        }
        return _shown;
    }

    /// What the screen shows after drawing only what changed, and what it shows when drawn whole.
    std::pair<Image, Image> shownBothWays() {
        // Both pictures come from show(), so in the mode that copies back, a first frame that drew
        // something leaves junk for the second one to cover.
        Image changed = show();
        stage().redrawAll();
        return {std::move(changed), show()};
    }

private:
    Image _shown;
};

/// The scene, in both ways of showing a frame.
class RedrawTableTest : public RedrawTest, public KeptFrame {};

INSTANTIATE_TEST_SUITE_P(Frames, RedrawTableTest, testing::Bool(), KeptFrame::name);

TEST_P(RedrawTableTest, EveryChangeIsDrawnAsAWholeFrameWouldShowIt) {
    // The cases run in this order on one scene and build on each other: "shown again" needs
    // "hidden" before it, and nothing after "a child removed" may touch `other`. A new case has to
    // fit the state that the ones above it leave.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"position",
         [this] {
             sprite->setPosition({220, 310});
         }},
        {"scale", [this] { sprite->setScale(1.5F, 0.5F); }},
        {"rotation", [this] { sprite->setRotation(30); }},
        {"anchor",
         [this] {
             sprite->setAnchor({0, 0});
         }},
        {"size",
         [this] {
             sprite->setContentSize({60, 200});
         }},
        {"colour", [this] { sprite->setColor(Red); }},
        {"opacity", [this] { sprite->setOpacity(90); }},
        {"hidden", [this] { sprite->setVisible(false); }},
        {"shown again", [this] { sprite->setVisible(true); }},
        {"in front", [this] { sprite->setZOrder(5); }},
        {"lifted", [this] { other->setGlobalZOrder(2); }},
        {"picture", [this] { sprite->setTexture(make<Texture>(Image(2, 2, White))); }},
        {"part of the picture",
         [this] {
             sprite->setTextureRect({0, 0, 1, 2});
         }},
        {"flipped", [this] { sprite->setFlippedX(true); }},
        {"blend", [this] { other->setBlend(Blend::Additive); }},
        {"text", [this] { label->setText("12:35"); }},
        {"text colour", [this] { label->setTextColor(Orange); }},
        {"shadow",
         [this] {
             label->setShadow(Blue, {3, -3});
         }},
        {"alignment", [this] { label->setAlignment(HAlign::Left, VAlign::Top); }},
        {"area",
         [this] {
             label->setArea({300, 200});
         }},
        {"shape",
         [this] {
             shapes->drawCircle({530, 530}, 50, 3, Green);
         }},
        {"shapes cleared", [this] { shapes->clear(); }},
        {"background", [this] { panel->setBackgroundColor(Blue); }},
        {"clipping",
         [this] {
             // Three times as wide as the panel, so that the clip has something to cut off.
             panel->addChild(make<ColorLayer>(White, Size{300, 20}));
             panel->setClipping(true);
         }},
        {"cascade",
         [this] {
             // The white child from the case above no longer takes on the panel's opacity, so the
             // two change differently.
             panel->setOpacity(100);
             panel->setCascadeOpacity(false);
         }},
        {"drawn into a target",
         [this] {
             auto* dot = make<ColorLayer>(Green, Size{20, 20});
             // Changes the picture inside a node that is already in the scene, while its place and
             // size stay as they are; the node has to be drawn again all the same.
             target->render(*dot);
         }},
        {"a shader's value", [this] { effect->getEffect()->setUniform("u_tint", Yellow); }},
        {"a child removed", [this] { other->removeFromParent(); }},
        {"a child added",
         [this] {
             scene().add<ColorLayer>(White, Size{30, 30})->setPosition({5, 5});
         }},
        {"clear colour",
         [this] {
             // Hidden so that the clear colour behind it can be seen.
             background->setVisible(false);
             stage().setClearColor(Color(0, 0, 90));
         }},
    };
    // Settles the scene, as a new one still asks for its first frame and would fail the check
    // before the first case.
    shownBothWays();
    for (const auto& [what, apply] : changes) {
        ASSERT_FALSE(stage().needsDrawing()) << "before: " << what;
        apply();
        EXPECT_TRUE(stage().needsDrawing()) << what;
        const auto [changed, whole] = shownBothWays();
        // Compared exactly: a setter that marks too small an area leaves old pixels in the partial
        // frame, and a single one is enough to fail.
        EXPECT_TRUE(std::ranges::equal(changed.pixels(), whole.pixels())) << what;
    }
}

TEST_F(RedrawTest, AnUnchangedSceneIsNotDrawnAgain) {
    draw();
    const int looked = witness->drawn;
    EXPECT_FALSE(stage().needsDrawing());
    step(30);
    EXPECT_FALSE(stage().needsDrawing()) << "time alone changes nothing";
    EXPECT_EQ(witness->drawn, looked);

    // Two questions are kept apart here: needsDrawing() tells whether anything was set, and draw()
    // whether that gave the screen anything new. Asking draw() also settles the first question.
    sprite->setPosition(sprite->getPosition());
    EXPECT_TRUE(stage().needsDrawing()) << "any setting counts";
    EXPECT_FALSE(stage().draw()) << "but draws no pixel that is the same";
    EXPECT_FALSE(stage().needsDrawing());

    sprite->setPositionX(10);
    EXPECT_TRUE(stage().draw());
    EXPECT_FALSE(stage().draw());
}

TEST_F(RedrawTest, ActionsAskForEveryFrameAndTimersOnlyForWhatTheyChange) {
    draw();
    witness->runAction(act::delay(0.1F));
    // The delay of 0.1 seconds lasts six steps of a sixtieth of a second. The frame drawn after
    // each step clears the request, so the next one can only come from the action.
    for (int frame = 0; frame < 6; ++frame) {
        step();
        EXPECT_TRUE(stage().needsDrawing()) << "a step of an action counts, whatever it does";
        draw();
    }
    step();
    EXPECT_FALSE(stage().needsDrawing()) << "once the action is over";

    // At sixty steps a second, 0.05 seconds are three steps and 0.2 seconds are twelve. In twelve
    // steps the quiet timer fires four times without asking for a frame, and the clock once, in
    // the last step, where its new text does ask.
    int fired = 0;
    witness->schedule("quiet", 0.05F, [&fired](float) { ++fired; });
    label->schedule("clock", 0.2F, [this](float) { label->setText(label->getText() + "."); });
    for (int frame = 0; frame < 12; ++frame) {
        step();
        const bool labelChanged = stage().needsDrawing();
        EXPECT_EQ(labelChanged, (frame + 1) % 12 == 0) << "frame " << frame;
        draw();
    }
    EXPECT_EQ(fired, 4) << "a timer fires on time though nothing is drawn";
}

TEST_F(RedrawTest, TheNextUpdateIsDueWithTheFirstTimerOrAtOnce) {
    draw();
    Node* quiet = scene().add<Node>();
    // Adding the node asked for a frame; it is drawn here so that only the timers are left to
    // decide the next update.
    draw();
    const double start = now();
    quiet->schedule("later", 0.5F, [](float) {});
    quiet->schedule("sooner", 0.25F, [](float) {});
    // A point in time, not a span: the timer set last is due first, at start + 0.25, and the
    // answer stays the same after a step has passed.
    EXPECT_NEAR(stage().nextUpdateTime(), start + 0.25, 1e-4);
    step();
    EXPECT_NEAR(stage().nextUpdateTime(), start + 0.25, 1e-4) << "the time already passed counts";
    quiet->unscheduleAll();
    // With no timer and no action there is no next update, which infinity stands for. An action
    // gives minus infinity, earlier than any time, and so is due at once.
    EXPECT_EQ(stage().nextUpdateTime(), std::numeric_limits<double>::infinity());
    quiet->runAction(act::delay(1));
    EXPECT_EQ(stage().nextUpdateTime(), -std::numeric_limits<double>::infinity());
}

TEST_P(RedrawTableTest, WhatIsChangedBeforeAFrameIsDrawnShowsInItAndAsksForNoOther) {
    draw();
    int calls = 0;
    Color wanted = Green;
    // The listening lasts as long as this handle. The callback holds references to the locals
    // above, so those have to outlive it.
    Stage::Listening listening = stage().listenBeforeDraw([&] {
        ++calls;
        panel->setBackgroundColor(wanted);
    });
    EXPECT_FALSE(stage().needsDrawing()) << "listening changes nothing";
    step(5);
    EXPECT_EQ(calls, 0) << "no frame, no call";

    other->setVisible(false);
    // Two frames, the partial and the whole one, and so two calls. The listener sets the panel's
    // colour in both, and the partial one must already include it.
    const auto [changed, whole] = drawnBothWays();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(std::ranges::equal(changed.pixels(), whole.pixels()));
    EXPECT_EQ(pixelAt({100, 1130}), Green);
    EXPECT_FALSE(stage().needsDrawing()) << "the change is drawn already";

    // Setting the variable asks for no frame. It is the listener, called as pixelAt() draws, that
    // hands the new colour to the panel.
    wanted = Red;
    EXPECT_EQ(pixelAt({100, 1130}), Red) << "only what changed is drawn, and that includes the listener's change";
    listening.reset();
    wanted = Blue;
    draw();
    // Two calls from drawnBothWays() and one from each pixelAt() before the reset. The draw after
    // it makes none, so the panel stays red and never turns blue.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(pixelAt({100, 1130}), Red);
}

TEST_F(RedrawTest, ANewGlyphIsNoChangeOfTheTextsDrawnBefore) {
    draw();
    scene().add<Label>("Qwj", "", 37)->setPosition({375, 200});
    draw();
    const Rect shown = label->getBoundingBox();
    // The label's box is in scene units and the damage in window pixels, so both corners are
    // scaled and moved by the viewport's origin. At a scale of 2 and an origin of 10, 0, the point
    // 100, 50 would become 210, 100.
    const Vec2 low = stage().viewport().origin + shown.origin * stage().getPixelScale();
    const Vec2 high = low + Vec2{shown.size.width, shown.size.height} * stage().getPixelScale();
    const PixelBox clock{static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x),
                         static_cast<int>(high.y)};
    // Without this, an empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(renderer().frameDamage().empty());
    for (const PixelBox& box : renderer().frameDamage())
        EXPECT_TRUE(box.intersection(clock).empty()) << "the new text shares the glyph page with the old";
}

/// A soft shadow that sways over the scene, with a caption and a pane that lie over it, in both ways of showing a
/// frame.
class RestlessRedrawTest : public RedrawTest, public KeptFrame {
protected:
    RestlessRedrawTest() {
        // Many pieces under it, so that drawing them again would show in the count.
        for (int row = 0; row < 30; ++row)
            for (int column = 0; column < 2; ++column)
                scene()
                    .add<Label>(std::to_string(row * 2 + column), "", 20)
                    ->setPosition({40.F + 60 * column, 40.F + 20 * row});
        shade = scene().add<Sprite>(make<Texture>(Image(16, 16, Color(0, 0, 0, 90))));
        shade->setContentSize({500, 400});
        shade->setAnchor(anchor::TopLeft);
        shade->setPosition({-60, 1000});
        // Splits the scene in two: what is drawn before this node and what is drawn after it are
        // each kept as a picture. Before it turns, it covers -60..440 by 600..1000, with the
        // caption and the pane inside that area.
        shade->setRestless(true);
        caption = scene().add<Label>("over", "", 30);
        caption->setPosition({200, 800});
        pane = scene().add<ColorLayer>(Color(255, 255, 255, 120), Size{80, 80});
        pane->setPosition({40, 700});
    }

    /// The frame after a change, drawn as it was and drawn whole. What lies under the node is drawn into a picture
    /// of its own, whose blending may round a step apart from the window's.
    bool drawsAsAWholeFrame() {
        const auto [changed, whole] = shownBothWays();
        const auto near = [](Color x, Color y) {
            return std::abs(x.r - y.r) <= 1 && std::abs(x.g - y.g) <= 1 && std::abs(x.b - y.b) <= 1 &&
                   std::abs(x.a - y.a) <= 1;
        };
        // Near, not equal: a channel may differ by 1, so 40 matches 41 but not 42.
        return std::ranges::equal(changed.pixels(), whole.pixels(), near);
    }

    Sprite* shade;
    Label* caption;
    ColorLayer* pane;
};

INSTANTIATE_TEST_SUITE_P(Frames, RestlessRedrawTest, testing::Bool(), KeptFrame::name);

TEST_P(RestlessRedrawTest, AFrameInWhichOnlyARestlessNodeMovedDrawsItOverKeptPictures) {
    // A whole frame comes first, so that the kept pictures exist before draw calls are counted.
    shownBothWays();
    for (int frame = 0; frame < 3; ++frame) {
        shade->setRotation(shade->getRotation() + 0.5F);
        draw();
        EXPECT_LE(renderer().frameDrawCalls(), 3) << "what lies under it, the node, what lies over it";
        // The draw above has used up the first turn. The comparison needs a change of its own, or
        // its partial frame would have nothing new to draw.
        shade->setRotation(shade->getRotation() + 0.5F);
        EXPECT_TRUE(drawsAsAWholeFrame()) << "frame " << frame;
    }
}

TEST_P(RestlessRedrawTest, WhatChangesUnderOrOverARestlessNodeShowsAsInAWholeFrame) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"under", [this] { label->setText("56:78"); }},
        {"under, where it lies",
         [this] {
             // Moves the sprite from below the shade's area into it, so the kept picture of what
             // lies under has to be made anew.
             sprite->setPosition({60, 900});
         }},
        {"over", [this] { caption->setText("over it"); }},
        {"over, and it moved",
         [this] {
             pane->setPosition({60, 720});
             shade->setRotation(3);
         }},
        {"over it, and now under it",
         [this] {
             // Nothing changes but the order: the shade now lies between the caption and the pane.
             shade->setZOrder(1);
             // The caption stays at order 0 and is now drawn before the shade. It has to leave the
             // picture of what lies over and enter the one of what lies under.
             pane->setZOrder(2);
         }},
        {"nothing over it",
         [this] {
             // Leaves nothing to draw after the shade, so an old picture of what lay over it must
             // not be shown again.
             caption->setVisible(false);
             pane->setVisible(false);
         }},
        {"something over it again", [this] { pane->setVisible(true); }},
        {"added under it",
         [this] {
             auto* patch = make<ColorLayer>(Green, Size{50, 50});
             patch->setPosition({10, 950});
             scene().addChild(patch, -1);
         }},
        {"no longer restless",
         [this] {
             // From here the shade is drawn like any other node, and its turn must show without
             // the kept pictures. The next case goes back to them, which must not bring up what
             // they held before.
             shade->setRestless(false);
             shade->setRotation(-2);
         }},
        {"restless again",
         [this] {
             shade->setRestless(true);
             shade->setOpacity(200);
         }},
    };
    shownBothWays();
    for (const auto& [what, apply] : changes) {
        apply();
        // The shade moves along with each change, so a frame cannot take the short way of moving
        // only the shade over pictures that are out of date.
        shade->setRotation(shade->getRotation() + 0.5F);
        EXPECT_TRUE(drawsAsAWholeFrame()) << what;
    }
}

TEST_F(RedrawTest, ABeforeDrawListenerMayStopItselfAndStartAnother) {
    std::vector<std::string> calls;
    Stage::Listening second;
    Stage::Listening first = stage().listenBeforeDraw([&] {
        calls.emplace_back("first");
        // Ends this listener from within its own call and adds another in the same call, so the
        // stage's listeners change while it is going through them.
        first.reset();
        second = stage().listenBeforeDraw([&] { calls.emplace_back("second"); });
    });
    draw();
    EXPECT_EQ(calls, std::vector<std::string>{"first"}) << "a new listener waits for the next frame";
    draw();
    draw();
    // Nothing in the scene changes between the last two draws, and still each of them calls the
    // listener: it is asked before the stage knows whether there is anything new to show.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
}

} // namespace
} // namespace engine
