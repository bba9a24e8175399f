/*
 * Draws the paper scratch pad's tool bar and turns taps into callbacks. The constructor centres a
 * container of fixed size on the screen's width and fills it with the drawn base, the glow and
 * five buttons. A tap on pen or eraser passes through chooseBrush or chooseEraser, which move the
 * glow, to onBrush or onErase, which report the mode and open or close the pickers. Undo, clear
 * and exit only make a sound and report; acting on them is up to the owner.
 */
#include "PaperUI/Drawing/IXDrawboardKeyboard.h"

#include "Core/Feedback/SoundMgr.h"
#include "Core/Looks/ColorMgrPaper.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "PaperUI/Shaders/PaperSprites.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"
#include "XUI/Drawing/ToolPickers.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size Bar = IXDrawboardKeyboard::BarSize;
constexpr Size Tool = IXDrawboardKeyboard::ButtonSize;
constexpr float Gap = 16;

constexpr Color BaseColor{236, 236, 236};
constexpr Color EdgeColor{162, 162, 162};
constexpr Color SeparatorColor{183, 183, 183};
/// Just inside the exit button's left edge.
constexpr Rect Separator{581, 29, 2, 62};

constexpr int GlowOpacity = 180;
constexpr int GlowSteps = 64;
/// The glow stands a point above the bar's lower edge.
constexpr float GlowLift = 1;

/// White, opaque at the bottom and clear at the top.
Texture* glowTexture() {
    // One pixel wide, as the ramp varies only in height; the constructor gives the sprite a tool's
    // size. The half takes each row at its middle, so alpha runs from 1 in the first row to 253 in
    // the last.
    Image ramp(1, GlowSteps);
    for (int row = 0; row < GlowSteps; ++row)
        ramp.at(0, row) = colors::White.withAlpha(static_cast<uint8_t>(255 * (row + 0.5F) / GlowSteps));
    return make<Texture>(std::move(ramp));
}

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid for both
// pickers.
const PickerStyle& paperPickerStyle() {
    static const PickerStyle style{
        .pen = {.size = {277, 160},
                .base = "UI/paper/brush-selector-base.png",
                .stretchesBase = false,
                .widthRowY = 16},
        // Squeezed to 100 points, the edges of the picture's middle would crumple: its top and bottom meet.
        .eraser = {.size = {277, 100},
                   .base = "UI/paper/brush-selector-base.png",
                   .baseInsets = Insets{45, 50, 45, 50},
                   .widthRowY = 14},
        .triangle = "UI/paper/icon-triangle.png",
        .triangleY = 4,
        // Low enough for the ring of the chosen colour to stay on the panel.
        .colorRowY = 80,
        .penColors = {colors::Red, colors::Blue, colors::Green},
        .colorScale = 0.65F,
        .widthMark = "UI/paper/brush-base.png",
        .widthMarkColor = ColorMgrPaper::BrushMark,
        .widthIcons = {"UI/paper/brush-light.png", "UI/paper/brush-medium.png", "UI/paper/brush-heavy.png"},
        // Pencil grey, as white discs would not show on the white panel.
        .eraserColor = ColorMgrPaper::KeyNote,
    };
    return style;
}

IXDrawboardKeyboard::IXDrawboardKeyboard() : _container(add<Layer>()) {
    const float visibleWidth = stage().getVisibleSize().width;
    Layer::setContentSize({visibleWidth, Bar.height});
    _container->setContentSize(Bar);
    // Centred at any width: on a screen 750 wide the bar starts at x 24, and on one 640 wide it
    // hangs over by 31 on each side.
    _container->setPosition({visibleWidth / 2 - Bar.width / 2, 0});

    if (Sprite* base = createBase()) {
        base->setPosition(Bar.center());
        _container->addChild(base);
    }
    // Added before the buttons, so that it is drawn behind their icons.
    _highlight = _container->add<Sprite>(glowTexture());
    _highlight->setContentSize(Tool);
    _highlight->setOpacity(GlowOpacity);

    // The centres of the first four lie 140 apart, a tool's 124 and a gap of 16: at 62, 202, 342
    // and 482. Exit stands alone at the right end, at 640.
    _brushButton = addButton("UI/paper/icon-pen.png", Tool.width / 2, &IXDrawboardKeyboard::chooseBrush);
    _eraserButton = addButton("UI/paper/icon-erase-2.png", Tool.width * 1.5F + Gap, &IXDrawboardKeyboard::chooseEraser);
    addButton("UI/paper/icon-undo-2.png", Tool.width * 2.5F + 2 * Gap, &IXDrawboardKeyboard::undo);
    addButton("UI/paper/icon-clear.png", Tool.width * 3.5F + 3 * Gap, &IXDrawboardKeyboard::clear);
    addButton("UI/paper/icon-exit.png", Bar.width - Tool.width / 2, &IXDrawboardKeyboard::leave);
    _brushIcon = _brushButton->getChildByName<Sprite>("icon");
    _eraserIcon = _eraserButton->getChildByName<Sprite>("icon");
    // Needs the glow and both icons, so it comes last. Only the look is set here: no mode callback
    // can run yet, because the owner sets them after construction.
    holdTool(*_brushButton);
}

// Paints the areas into a texture in order, each over the one before: the ground, a line one point
// high along the lower edge, then the separator. May return null, and the bar then goes without a
// base.
Sprite* IXDrawboardKeyboard::createBase() const {
    auto* drawn = make<RenderTarget>(Bar);
    const auto fill = [drawn](const Rect& area, Color color) {
        auto* block = make<ColorLayer>(color, area.size);
        block->setPosition(area.origin);
        drawn->render(*block);
    };
    fill({{}, Bar}, BaseColor);
    fill({0, 0, Bar.width, 1}, EdgeColor);
    fill(Separator, SeparatorColor);
    NoiseSprite* base = NoiseSprite::createSprite(drawn->getTexture());
    if (base)
        base->setFlippedY(true); // The target keeps its picture upside down.
    return base;
}

// The button is named after its picture's path, while the picture inside is named "icon", the name
// by which the constructor finds the two icons it tints. Each button takes the bar's full height.
Button* IXDrawboardKeyboard::addButton(const std::string& icon, float x, Action action) {
    auto* button = _container->add<engine::Button>();
    button->setName(icon);
    button->setContentSize(Tool);
    button->setPressZoom(0);
    button->setPosition({x, Bar.height / 2});
    auto* picture = button->add<Sprite>(icon);
    picture->setName("icon");
    picture->setPosition(Tool.center());
    button->setTouchCallback([](TouchPhase phase) {
        if (phase == TouchPhase::Began)
            vibrateOnPress();
    });
    button->setClickCallback([this, action](Node*) { (this->*action)(); });
    return button;
}

// Tells the tools apart by address. For a button other than pen or eraser the glow would still
// move, but both icons would turn white.
void IXDrawboardKeyboard::holdTool(const Button& tool) {
    _highlight->setPosition(Vec2{tool.getPosition().x, Tool.height / 2 + GlowLift});
    _brushIcon->setColor(&tool == _brushButton ? colors::Black : colors::White);
    _eraserIcon->setColor(&tool == _eraserButton ? colors::Black : colors::White);
}

void IXDrawboardKeyboard::chooseBrush() {
    playClickSound();
    holdTool(*_brushButton);
    onBrush();
}

void IXDrawboardKeyboard::chooseEraser() {
    playClickSound();
    holdTool(*_eraserButton);
    onErase();
}

// The first call creates the picker; later calls toggle it. Tapping pen, pen, eraser, pen
// therefore opens the pen's picker, closes it, opens the eraser's, and then swaps back to the
// pen's.
void IXDrawboardKeyboard::onBrush() {
    notify(_callbackBrushMode, this);
    if (_eraserPicker)
        _eraserPicker->setVisible(false);
    if (_brushPicker) {
        _brushPicker->setVisible(!_brushPicker->isVisible());
        return;
    }
    _brushPicker = _container->add<BrushSelectLayer>(paperPickerStyle());
    _brushPicker->setPosition({_brushButton->getPosition().x, Bar.height});
    // These read the bar's callbacks when a choice is made, so the owner may set or replace them
    // after the picker exists.
    _brushPicker->setCallbackInterface([this](Node*) { notify(_callbackLightPen, this); },
                                       [this](Node*) { notify(_callbackMediumPen, this); },
                                       [this](Node*) { notify(_callbackHeavyPen, this); },
                                       [this](Color color) { notify(_callbackColorChanged, color); });
}

// Mirrors onBrush: the pen's picker is hidden but not destroyed, so it is there again for the next
// tap on the pen.
void IXDrawboardKeyboard::onErase() {
    notify(_callbackEraserMode, this);
    if (_brushPicker)
        _brushPicker->setVisible(false);
    if (_eraserPicker) {
        _eraserPicker->setVisible(!_eraserPicker->isVisible());
        return;
    }
    _eraserPicker = _container->add<EraserSelectLayer>(paperPickerStyle());
    _eraserPicker->setPosition({_eraserButton->getPosition().x, Bar.height});
    _eraserPicker->setCallbackInterface([this](Node*) { notify(_callbackLightErase, this); },
                                        [this](Node*) { notify(_callbackMediumErase, this); },
                                        [this](Node*) { notify(_callbackHeavyErase, this); });
}

void IXDrawboardKeyboard::undo() {
    playClickSound();
    notify(_callbackUndo, this);
}

// Plays the erasing sound in place of the click of the other tools.
void IXDrawboardKeyboard::clear() {
    SoundMgr::getInstance()->playErase();
    notify(_callbackClear, this);
}

// Hides nothing itself; the owner's exit callback decides how the bar goes away.
void IXDrawboardKeyboard::leave() {
    playClickSound();
    notify(_callbackExit, this);
}

} // namespace tilvaro
