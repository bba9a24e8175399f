/*
 * Draws selectable options and keeps the selection of their group in step. A tap reaches the group
 * through the click callback that it sets on an added option; the group then marks that option,
 * unmarks the others and runs the callback stored at the same index. Options replace most of their
 * child nodes when the look changes, so the selected state is held in a flag of the option and
 * applied to the nodes again.
 */
#include "ClassicUI/Widgets/OptionEx.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Core/Looks/ColorMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Label.h"
#include "Toolkit/Callback.h"
#include "Toolkit/UIBase.h"

namespace tilvaro {

using namespace engine;

namespace {

/// Between the box and its text.
constexpr float TextGap = 15;
/// The frame of a colour option, as a share of its width.
constexpr float ColorFrameShare = 0.09F;
constexpr float SwatchShare = 0.7F;

} // namespace

bool OptionItem::init(const std::string& text, Size size) {
    _size = size;
    _text = text;
    build();
    enableTouch(true, true);
    return true;
}

// Runs at creation and at a change of look. The former box and text are taken off first, or they
// would pile up beneath the new ones; the mark is kept between calls.
void OptionItem::build() {
    const float side = _size.height;
    const auto frame = static_cast<float>(_frameWidth);
    const Color title = ThemeMgr::getInstance()->getColorOfTitle();
    if (_box)
        _box->removeFromParent();
    if (_label)
        _label->removeFromParent();

    _box = UIBase::createFrameBorder({side, side}, frame);
    _box->setColor(title);
    _box->setPosition({side / 2, side / 2});
    addChild(_box);

    // The text keeps within the option's room, and the option takes touches on its text too.
    const Size textRoom{_size.width - side - TextGap, side};
    _label = classic::addLabel(*this, _text, ThemeMgr::getFontSizeOfMenuItemTitle(), title,
                               {side + TextGap + textRoom.width / 2, side / 2});
    _label->setAlignment(HAlign::Left);
    _label->fitInto(textRoom);
    // Measured after the fit, so the width is that of the text as shown. With a side of 40 and a
    // text 100 wide, the option and its touch area become 40 + 15 + 100 = 155 wide.
    const float textWidth = _text.empty() ? 0 : _label->getTextSize().width;
    _renderSize = _text.empty() ? Size{side, side} : Size{side + TextGap + textWidth, side};
    setContentSize(_renderSize);
    setTouchRect({{}, _renderSize});

    if (!_mark) {
        // Twice the frame's width stays free around the mark: a side of 40 with a frame of 4 gives
        // a mark of 24, placed at 8.
        _mark = make<ColorLayer>(classic::accentColor(), Size{side - 4 * frame, side - 4 * frame});
        _mark->setPosition({2 * frame, 2 * frame});
        addChild(_mark, 1);
    }
    _mark->setVisible(_selected);
}

void OptionItem::selectItem(bool select) {
    _selected = select;
    _mark->setVisible(select);
}

void OptionItem::updateAppearance() {
    // `build` makes the mark just once and does not colour it again, so that happens here.
    _mark->setColor(classic::accentColor());
    build();
}

bool ColorOptionItem::init(Size size, int colorIndex) {
    _size = size;
    _colorIndex = colorIndex;
    setContentSize(size);
    setTouchRect({{}, size});
    build();
    enableTouch(true, true);
    return true;
}

void ColorOptionItem::build() {
    _color = ColorMgr::getInstance()->getColorByIndex(_colorIndex);
    if (_swatch)
        _swatch->removeFromParent();
    if (_frame)
        _frame->removeFromParent();

    _swatch = add<ColorLayer>(_color, Size{_size.width * SwatchShare, _size.height * SwatchShare});
    // Half of the width that the swatch leaves free: an option 100 points square has a swatch of
    // 70 that starts at 15.
    const float inset = _size.width * (1 - SwatchShare) / 2;
    _swatch->setPosition({inset, inset});

    _frame = UIBase::createFrameBorder({_size.height, _size.height}, _size.width * ColorFrameShare);
    _frame->setColor(_color);
    _frame->setPosition({_size.height / 2, _size.height / 2});
    // A rebuilt frame knows nothing of the selection, so it is taken from the flag.
    _frame->setVisible(_selected);
    addChild(_frame);
}

void ColorOptionItem::selectItem(bool select) {
    _selected = select;
    _frame->setVisible(select);
}

void ColorOptionItem::updateAppearance() {
    build();
}

bool OptionEx::init(Size size, Size optionSize) {
    _size = size;
    _optionSize = optionSize;
    setContentSize(size);
    return true;
}

int OptionEx::addOption(const std::string& text, NodeCallback callback) {
    return addOption(OptionItem::createOptionItem(text, _optionSize), std::move(callback));
}

int OptionEx::addColorOption(int colorIndex, NodeCallback callback) {
    return addOption(ColorOptionItem::createItem(_optionSize, colorIndex), std::move(callback));
}

// A null item or a full group is refused before anything changes, which keeps options and
// callbacks at matching indices.
int OptionEx::addOption(IOptionItem* item, NodeCallback callback) {
    if (!item || _options.size() >= MaxOptions)
        return -1;
    addChild(item);
    _options.push_back(item);
    _callbacks.push_back(std::move(callback));
    item->setClickCallback([this](Node* option) { onOptionClicked(option); });
    if (_options.size() == 1)
        item->selectItem(true);
    // The earlier options are placed again too, as the count in a row may have changed since the
    // last add.
    for (std::size_t index = 0; index < _options.size(); ++index)
        _options[index]->setPosition(getOptionPosition(static_cast<int>(index)));
    return static_cast<int>(_options.size()) - 1;
}

// Centres the option's drawn width in its column. In a group of 300 by 200 with three in a row and
// options 50 high, index 4 is in row 1, column 1; drawn 60 wide, it goes to x = 100 + 50 - 30 =
// 120 and y = 200 - 100 = 100. The index is not checked, so it must belong to an added option.
Vec2 OptionEx::getOptionPosition(int index) const {
    const int row = index / _countInRow;
    const int column = index % _countInRow;
    const float columnWidth = _size.width / static_cast<float>(_countInRow);
    const float width = _options[index]->getRenderSize().width;
    return {static_cast<float>(column) * columnWidth + columnWidth / 2 - width / 2,
            _size.height - static_cast<float>(row + 1) * _optionSize.height};
}

// A tap on the option that is already selected runs its callback again.
void OptionEx::onOptionClicked(Node* option) {
    for (std::size_t index = 0; index < _options.size(); ++index) {
        IOptionItem* item = _options[index];
        if (item == option) {
            item->selectItem(true);
            notify(_callbacks[index], item);
        } else {
            item->selectItem(false);
        }
    }
}

void OptionEx::selectOption(int index) {
    for (std::size_t other = 0; other < _options.size(); ++other)
        _options[other]->selectItem(static_cast<int>(other) == index);
}

void OptionEx::updateAppearance() {
    for (IOptionItem* item : _options)
        item->updateAppearance();
}

} // namespace tilvaro
