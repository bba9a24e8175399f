/*
 * Builds the panels for choosing the pen's colour and width and the eraser's width. A picker holds
 * rows, and a row holds its options; a tap on an option first moves the row's mark and then runs
 * the callback stored with it. Setters go to the rows directly and so mark a choice without a
 * callback. The base constructor makes the width row, which the derived constructors then fill
 * from light to heavy, so the position of an option ties it to its callback.
 */
#include "XUI/Drawing/ToolPickers.h"

#include "Engine/Scene/Stage.h"
#include "Toolkit/Callback.h"
#include "XUI/Drawing/DrawingBoard.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float RowHeight = ToolOption::Size.height;
constexpr size_t OptionsInRow = 3;
constexpr float GapAboveTool = 2;
constexpr float WidthIconScale = 0.7F;
constexpr std::array EraserDiscScales{0.4F, 0.6F, 0.8F};

/// Where `value` stands among the options, or else 0.
template <class T>
int optionOf(const std::array<T, OptionsInRow>& options, const T& value) {
    // The match must be exact, also for float widths. The fallback of 0 keeps the result a valid
    // index.
    const auto found = std::ranges::find(options, value);
    return found == options.end() ? 0 : static_cast<int>(found - options.begin());
}

/// A disc, with a ring around it while it is selected.
ToolOption* createDisc(Color color, float scale) {
    auto* option = make<ToolOption>("base-ring.png", "base-circle.png");
    for (Node* picture : {&option->mark(), &option->icon()}) {
        picture->setColor(color);
        picture->setScale(scale);
    }
    return option;
}

} // namespace

// The mark is added before the icon, as members are initialised in the order of their declaration,
// and so it lies behind.
ToolOption::ToolOption(const std::string& mark, const std::string& icon)
    : _mark(add<Sprite>(mark)), _icon(add<Sprite>(icon)) {
    Node::setContentSize(Size);
    for (Node* picture : {_mark, _icon})
        picture->setPosition(Size.center());
    _mark->setVisible(false);
    setTouchRect({{}, Size});
    enableTouch(true, true);
}

class ToolPicker::Row : public Node {
public:
    explicit Row(float width) { Node::setContentSize({width, RowHeight}); }

    void addOption(ToolOption* option, NodeCallback callback) {
        const size_t index = _options.size();
        const float column = getContentSize().width / OptionsInRow;
        // Centres the option in its third of the row: with a width of 300 a column is 100, so the
        // 80-wide options start at 10, 110 and 210.
        option->setPosition({column * static_cast<float>(index) + (column - ToolOption::Size.width) / 2, 0});
        option->setClickCallback([this, index, callback = std::move(callback)](Node* tapped) {
            selectOption(static_cast<int>(index));
            notify(callback, tapped);
        });
        option->selectItem(index == 0);
        addChild(option);
        _options.push_back(option);
    }

    /// Runs no callback.
    void selectOption(int index) {
        for (size_t i = 0; i < _options.size(); ++i)
            _options[i]->selectItem(static_cast<int>(i) == index);
    }

private:
    std::vector<ToolOption*> _options;
};

ToolPicker::ToolPicker(const PickerStyle& style, const PickerStyle::Panel& panel) : _style(style) {
    const Size size = panel.size;
    Node::setContentSize(size);
    auto* base = add<NineSlice>(panel.base, panel.baseInsets);
    if (panel.stretchesBase)
        base->setContentSize(size);
    base->setPosition(size.center());
    _triangle = add<Sprite>(style.triangle);
    _triangle->setPosition({size.width / 2, style.triangleY});
    _widthRow = &addRow(panel.widthRowY);
    setTouchRect({{}, size});
    enableTouch(true, true);
}

ToolPicker::Row& ToolPicker::addRow(float y) {
    auto* row = add<Row>(getContentSize().width);
    row->setPositionY(y);
    return *row;
}

void ToolPicker::addWidthOption(ToolOption* option, size_t index) {
    // The callback is looked up at the tap, so setCallbackInterface can be called after the
    // options are made.
    _widthRow->addOption(option, [this, index](Node*) { notify(_widthCallbacks[index], this); });
}

void ToolPicker::markWidth(float width) {
    _widthRow->selectOption(optionOf(DrawingBoard::Widths, width));
}

void ToolPicker::setCallbackInterface(NodeCallback light, NodeCallback medium, NodeCallback heavy) {
    _widthCallbacks = {std::move(light), std::move(medium), std::move(heavy)};
}

void ToolPicker::setPosition(Vec2 tool) {
    const float width = getContentSize().width;
    const Vec2 world = getParent()->convertToWorldSpace(tool);
    // Keeps the panel on the screen while the triangle still points at the tool: for a panel 300
    // wide and a tool at world x 100, left goes from -50 to 0 and the triangle stands at 100
    // instead of 150. std::clamp needs the panel to be no wider than the screen.
    const float left = std::clamp(world.x - width / 2, 0.F, stage().getVisibleSize().width - width);
    _triangle->setPositionX(world.x - left);
    // Named with its class, since a plain setPosition would call this override again.
    TouchLayer::setPosition({getParent()->convertToNodeSpace({left, world.y}).x, tool.y + GapAboveTool});
}

BrushSelectLayer::BrushSelectLayer(const PickerStyle& style)
    : ToolPicker(style, style.pen), _colorRow(&addRow(style.colorRowY)) {
    for (const Color color : style.penColors) {
        _colorRow->addOption(createDisc(color, style.colorScale), [this, color](Node*) {
            notify(_callbackColor, color);
            setBrushColor(color);
        });
    }
    for (size_t i = 0; i < style.widthIcons.size(); ++i) {
        auto* option = make<ToolOption>(style.widthMark, style.widthIcons[i]);
        option->mark().setColor(style.widthMarkColor);
        option->icon().setScale(WidthIconScale);
        _widthIcons[i] = &option->icon();
        addWidthOption(option, i);
    }
    // Comes after the loops, as it colours the icons that they collect; before that the pointers
    // are null.
    setBrushColor(style.penColors.front());
}

void BrushSelectLayer::setCallbackInterface(NodeCallback light, NodeCallback medium, NodeCallback heavy,
                                            ColorCallback color) {
    ToolPicker::setCallbackInterface(std::move(light), std::move(medium), std::move(heavy));
    _callbackColor = std::move(color);
}

void BrushSelectLayer::setBrushColor(Color color) {
    // The index, not the given colour, drives both parts, so that for a colour not on offer the
    // mark and the icons agree on the first one.
    const int option = optionOf(style().penColors, color);
    _colorRow->selectOption(option);
    for (Node* icon : _widthIcons)
        icon->setColor(style().penColors[option]);
}

EraserSelectLayer::EraserSelectLayer(const PickerStyle& style) : ToolPicker(style, style.eraser) {
    for (size_t i = 0; i < EraserDiscScales.size(); ++i)
        addWidthOption(createDisc(style.eraserColor, EraserDiscScales[i]), i);
}

} // namespace tilvaro
