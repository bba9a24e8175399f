/*
 * Builds both panels from one base: a background plate, a triangle pointing at the tool, and rows
 * of three options. The base constructor makes the width row, and the derived constructors fill it
 * and, for the pen, add a colour row. A tap on a width reaches the owner through a callback looked
 * up by index, while the setters only move the mark.
 */
#include "ModernUI/Drawing/ToolPickers.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "ModernUI/Widgets/OptionItems.h"
#include "ModernUI/Widgets/OptionModern.h"
#include "ModernUI/Widgets/Style.h"
#include "Toolkit/Callback.h"
#include "XUI/Drawing/DrawingBoard.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float PickerWidth = 320;
constexpr float RowHeight = 80;
constexpr int OptionsInRow = 3;
constexpr float TriangleY = -6;
constexpr float GapAboveTool = 2;

// The first entry is both the starting colour and the one that optionOf() falls back to.
constexpr std::array PenColors{colors::Red, colors::Blue, colors::White};
constexpr std::array PenWidthIcons{"line-light.png", "line-medium.png", "line-heavy.png"};
constexpr std::array EraserDiscScales{0.4F, 0.6F, 0.8F};

/// Where `value` stands among the options, or else 0.
template <class T>
int optionOf(const std::array<T, OptionsInRow>& options, const T& value) {
    // Compares for exact equality, floats included: a width counts only if it is the very value in
    // DrawingBoard::Widths, not one close to it.
    const auto found = std::ranges::find(options, value);
    return found == options.end() ? 0 : static_cast<int>(found - options.begin());
}

/// A disc, with a ring around it while it is selected.
OptionItemModern2* createDisc(Color color, float scale) {
    auto* item = OptionItemModern2::createOptionItem("base-ring.png", "base-circle.png");
    // Ring and disc share one scale, so the ring keeps fitting around the disc at each size.
    for (Node* picture : {&item->mark(), &item->icon()}) {
        picture->setColor(color);
        picture->setScale(scale);
    }
    return item;
}

} // namespace

ToolPicker::ToolPicker(Size size, float widthRowY) {
    Node::setContentSize(size);
    auto* base = add<NineSlice>("base-rectangle.png");
    base->setContentSize(size);
    base->setPosition(size.center());
    _triangle = add<Sprite>("icon-triangle.png");
    _triangle->setPosition({size.width / 2, TriangleY});
    _widthRow = addRow(widthRowY);
    setTouchRect({{}, size});
    enableTouch(true, true);
}

OptionModern* ToolPicker::addRow(float y) {
    auto* row = add<OptionModern>(Size{PickerWidth, RowHeight});
    row->setOptionCountInRow(OptionsInRow);
    row->setPositionY(y);
    return row;
}

void ToolPicker::addWidthOption(OptionItemModern2* item, size_t index) {
    // The callback is looked up at the tap, not here, so options can be added in the constructor,
    // before setCallbackInterface() has filled the array.
    _widthRow->addOption(item, [this, index](Node*) { notify(_widthCallbacks[index], this); });
}

void ToolPicker::markWidth(float width) {
    _widthRow->selectOption(optionOf(DrawingBoard::Widths, width));
}

void ToolPicker::setCallbackInterface(NodeCallback light, NodeCallback medium, NodeCallback heavy) {
    _widthCallbacks = {std::move(light), std::move(medium), std::move(heavy)};
}

void ToolPicker::setPosition(Vec2 tool) {
    const Vec2 world = getParent()->convertToWorldSpace(tool);
    // Clamps in world space. With 750 visible, a tool at x 700 gives left = min(540, 430) = 430
    // and puts the triangle at 270, still over the tool; a tool at x 100 gives left 0 and triangle
    // 100.
    const float left = std::clamp(world.x - PickerWidth / 2, 0.F, stage().getVisibleSize().width - PickerWidth);
    _triangle->setPositionX(world.x - left);
    // Only x went through world space; y stays in the parent's. The base version is named because
    // a plain call would recurse.
    TouchLayer::setPosition({getParent()->convertToNodeSpace({left, world.y}).x, tool.y + GapAboveTool});
}

BrushSelectLayer::BrushSelectLayer() : ToolPicker({PickerWidth, 200}, 12), _colorRow(addRow(112)) {
    for (const Color color : PenColors) {
        _colorRow->addOption(createDisc(color, 0.8F), [this, color](Node*) {
            notify(_callbackColor, color);
            setBrushColor(color);
        });
    }
    for (size_t i = 0; i < PenWidthIcons.size(); ++i) {
        auto* item = OptionItemModern2::createOptionItem("base-rectangle-3.png", PenWidthIcons[i]);
        item->mark().setColor(style::Cream);
        item->icon().setScale(0.7F);
        _widthIcons[i] = &item->icon();
        addWidthOption(item, i);
    }
    // Has to follow the loop above: it colours the icons in _widthIcons, which are null until
    // then.
    setBrushColor(PenColors.front());
}

void BrushSelectLayer::setCallbackInterface(NodeCallback light, NodeCallback medium, NodeCallback heavy,
                                            ColorCallback color) {
    ToolPicker::setCallbackInterface(std::move(light), std::move(medium), std::move(heavy));
    _callbackColor = std::move(color);
}

void BrushSelectLayer::setBrushColor(Color color) {
    const int option = optionOf(PenColors, color);
    _colorRow->selectOption(option);
    // Uses the option's colour rather than `color`, so that icons and marked disc agree even after
    // a fallback.
    for (Node* icon : _widthIcons)
        icon->setColor(PenColors[option]);
}

EraserSelectLayer::EraserSelectLayer() : ToolPicker({PickerWidth, 100}, 10) {
    for (size_t i = 0; i < EraserDiscScales.size(); ++i)
        addWidthOption(createDisc(style::Cream, EraserDiscScales[i]), i);
}

} // namespace tilvaro
