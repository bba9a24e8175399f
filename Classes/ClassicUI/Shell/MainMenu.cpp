/*
 * Builds the tiles of the classic main menu, lays them out in three columns and lets a finger
 * scroll them. Each added tile goes through `addItem`, which puts it into `_container`, hands it
 * its callback and lays all tiles out anew; that layout also sets the limits for scrolling. A drag
 * moves only `_container`, and when the touch ends `settle` brings it back within the rest limits.
 * The wide tile also runs a timer of its own, which rolls names through a clipped strip.
 */
#include "ClassicUI/Shell/MainMenu.h"

#include "ClassicUI/Widgets/ButtonEx.h"
#include "Core/Looks/ColorMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Random.h"
#include "Engine/Rendering/DrawNode.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Widget.h"

#include <array>

namespace tilvaro {

using namespace engine;

namespace {

constexpr float TileSide = 200;
constexpr int Columns = 3;
constexpr float TitleFontSize = 23;
constexpr float TitleMargin = 10;
/// The band under a square tile's icon that its title keeps to.
constexpr float TitleHeight = 30;
constexpr float TitleY = 21;
constexpr float DragReach = 400;
constexpr float SettleTime = 0.2F;
constexpr float SettleRate = 0.45F;
constexpr std::string_view SwitchTimer = "switchTitle";

ButtonEx* addTileButton(Node& tile, Size size, Color color) {
    ButtonEx* button = ButtonEx::create(size, color, colors::Transparent);
    button->_bVibrate = true;
    button->_bPlaySound = true;
    tile.addChild(button);
    return button;
}

// `position` is the centre of `area`, and the alignment works within it: a tile 200 wide has a
// title area 180 wide centred on x 100, so left-aligned text begins at x 10.
Label* addTileLabel(Node& parent, const std::string& text, Size area, Vec2 position, HAlign alignment) {
    auto* label = parent.add<Label>(text, "", TitleFontSize);
    label->fitInto(area);
    label->setAlignment(alignment);
    label->setTextColor(colors::White);
    label->setPosition(position);
    return label;
}

void addIcon(Node& tile, const std::string& icon, Vec2 position) {
    if (icon.empty())
        return;
    auto* sprite = tile.add<Sprite>(icon);
    sprite->setPosition(position);
}

} // namespace

// The square tile.

bool CommonItem::init(Size size, const std::string& title, const std::string& icon, int colorIndex) {
    _size = size;
    _title = title;
    _icon = icon;
    _colorIndex = colorIndex;
    _color = ColorMgr::getInstance()->getColorByIndex(colorIndex);
    setContentSize(size);
    // `repositionAllItems` places tiles by their centres.
    setAnchor({0.5, 0.5});

    _button = addTileButton(*this, size, _color);
    _label =
        addTileLabel(*this, title, {size.width - 2 * TitleMargin, TitleHeight}, {size.width / 2, TitleY}, HAlign::Left);
    addIcon(*this, icon, size.center());
    return true;
}

void CommonItem::setClickCallback(NodeCallback callback) {
    IMainMenuItem::setClickCallback(callback);
    _button->_clickCallback = std::move(callback);
}

void CommonItem::enableTouch(bool enable) {
    _button->enableButton(enable);
}

void CommonItem::showAdFlag(bool show) {
    if (!show) {
        if (_adFlag)
            std::exchange(_adFlag, nullptr)->removeFromParent();
        return;
    }
    if (_adFlag)
        return;
    // A tile 200 wide gets a flag of side 40. The triangle fills the lower right half of that
    // square, and the text is moved 6 right and 6 down from the centre to sit inside the red.
    const float side = std::trunc(0.2F * _size.width);
    auto* drawing = make<Node>();
    drawing->setContentSize({side, side});
    auto* triangle = drawing->add<DrawNode>();
    const std::array corners{Vec2{0, 0}, Vec2{side, 0}, Vec2{side, side}};
    triangle->drawSolidPolygon(corners, colors::Red);
    auto* text = drawing->add<Label>("AD", "", 0.36F * side);
    text->setRotation(-45);
    text->setPosition({side / 2 + 6, side / 2 - 6});

    // The shapes are drawn once into a texture, and only the sprite made from it joins the tile.
    // On a tile 200 wide its centre is at 180, 20, flush in the lower right corner.
    auto* target = make<RenderTarget>(Size{side, side});
    target->render(*drawing);
    _adFlag = target->makeSprite();
    _adFlag->setPosition({_size.width - side / 2, side / 2});
    addChild(_adFlag);
}

void CommonItem::updateAppearance() {
    setItemColor(ColorMgr::getInstance()->getColorByIndex(_colorIndex));
    _label->setTextColor(colors::White);
}

void CommonItem::setItemColor(Color color) {
    _color = color;
    _button->setColor(color);
}

void CommonItem::setTitle(const std::string& text) {
    _title = text;
    _label->setText(text);
}

// The wide tile.

bool SudokuGameItem::init(const std::string& title, const std::string& icon, int colorIndex) {
    constexpr Size StripSize{ItemSize.width - 2 * TitleMargin, TitleHeight};
    _title = title;
    _icon = icon;
    _colorIndex = colorIndex;
    _color = ColorMgr::getInstance()->getColorByIndex(colorIndex);
    setContentSize(ItemSize);
    setAnchor({0.5, 0.5});

    _button = addTileButton(*this, ItemSize, _color);
    _strip = add<Panel>(StripSize);
    // Hides the titles while they are below or above the strip.
    _strip->setClipping(true);
    _strip->setPosition({TitleMargin, TitleY - TitleHeight / 2});
    const Vec2 middle = StripSize.center();
    _titleLabel = addTileLabel(*_strip, title, StripSize, middle, HAlign::Left);
    _rollOutLabel = addTileLabel(*_strip, "", StripSize, middle - Vec2{0, StripSize.height}, HAlign::Left);
    _countLabel =
        addTileLabel(*_strip, StringMgr::getInstance()->getTextOfSolveCount() + "99", StripSize, middle, HAlign::Right);
    addIcon(*this, icon, ItemSize.center());

    schedule(SwitchTimer, SwitchInterval, [this](float) { switchTitle(); });
    return true;
}

void SudokuGameItem::setClickCallback(NodeCallback callback) {
    IMainMenuItem::setClickCallback(callback);
    _button->_clickCallback = std::move(callback);
}

void SudokuGameItem::enableTouch(bool enable) {
    _button->enableButton(enable);
}

void SudokuGameItem::updateAppearance() {
    setItemColor(ColorMgr::getInstance()->getColorByIndex(_colorIndex));
    _titleLabel->setTextColor(colors::White);
}

void SudokuGameItem::setItemColor(Color color) {
    _color = color;
    _button->setColor(color);
}

void SudokuGameItem::switchTitle() {
    const auto count = static_cast<int>(_subTitles.size());
    // Only `init` starts the timer, so two names have to be there by the first tick; names added
    // after it has stopped do not restart it.
    if (count < 2) {
        unschedule(SwitchTimer);
        return;
    }
    const int index = randomInt(0, count - 1);
    // Drawing the current index skips this turn, so a title can stay for longer than one interval.
    if (index == _subTitleIndex)
        return;
    const Size strip = _strip->getContentSize();
    _titleLabel->stopAllActions();
    _rollOutLabel->stopAllActions();
    // The old text passes to the second label, which rolls from y 15 up to 45, while `_titleLabel`
    // jumps to -15 with the new text and rolls to 15. The strip is 30 high, so both far ends are
    // out of sight. `_titleLabel` thus holds the current title, which `getShownTitle` relies on.
    _rollOutLabel->setText(_titleLabel->getText());
    _rollOutLabel->setPosition(_titleLabel->getPosition());
    _rollOutLabel->runAction(act::moveTo(0.3F, {strip.width / 2, 1.5F * strip.height}));
    _titleLabel->setText(_subTitles[static_cast<std::size_t>(index)]);
    _titleLabel->setPosition({strip.width / 2, -0.5F * strip.height});
    _titleLabel->runAction(act::moveTo(0.3F, strip.center()));
    _subTitleIndex = index;
}

void SudokuGameItem::setCompletedCount(int count) {
    std::array<char, 32> text{};
    // At most 31 bytes fit before the terminator and longer text is cut, so the caption has to
    // leave room for the number.
    std::snprintf(text.data(), text.size(), "%s%d", StringMgr::getInstance()->getTextOfSolveCount().c_str(), count);
    _countLabel->setText(text.data());
}

void SudokuGameItem::setTitle(const std::string& text) {
    _title = text;
    _titleLabel->setText(text);
}

const std::string& SudokuGameItem::getShownTitle() const {
    return _titleLabel->getText();
}

const std::string& SudokuGameItem::getCountText() const {
    return _countLabel->getText();
}

// The menu.

bool MainMenu::init(Size size) {
    if (!IPage::init())
        return false;
    _size = size;
    // The width left over is split among the gaps between and beside the columns: 640 gives (640 -
    // 600) / 4 = 10, at which the wide tile of 410 covers exactly two columns and their gap.
    _gap = (size.width - Columns * TileSide) / (Columns + 1);
    setCurTopbarMode(TOP_BAR_MODE::Menu);
    setCurTopbarTitle("TILVARO");
    _container = add<Node>();
    _container->setContentSize(size);
    setContentSize(size);
    setTouchRect({{}, size});
    enableTouch(true, true);
    return true;
}

int MainMenu::getColorIndex() {
    const int count = ColorMgr::Count;
    if (SettingMgr::getInstance()->isMenuRandomColor())
        return randomInt(0, count - 1);
    // Hands out the cursor and moves it on, back to 0 after the last colour. A random draw leaves
    // the cursor where it is.
    return std::exchange(_colorCursor, (_colorCursor + 1) % count);
}

CommonItem* MainMenu::addMenuItem(const std::string& title, const std::string& icon, NodeCallback callback) {
    // Tested before the tile is made, so a full menu uses up no colour.
    if (_items.size() >= MaxItems)
        return nullptr;
    CommonItem* item = CommonItem::createItem({TileSide, TileSide}, title, icon, getColorIndex());
    return static_cast<CommonItem*>(addItem(item, std::move(callback)));
}

SudokuGameItem* MainMenu::addWideMenuItem(const std::string& title, const std::string& icon, NodeCallback callback) {
    if (_items.size() >= MaxItems)
        return nullptr;
    SudokuGameItem* item = SudokuGameItem::createItem(title, icon, getColorIndex());
    return static_cast<SudokuGameItem*>(addItem(item, std::move(callback)));
}

IMainMenuItem* MainMenu::addItem(IMainMenuItem* item, NodeCallback callback) {
    _container->addChild(item);
    item->setClickCallback(std::move(callback));
    _items.push_back(item);
    repositionAllItems();
    return item;
}

void MainMenu::updateAppearance() {
    for (IMainMenuItem* item : _items)
        item->updateAppearance();
}

void MainMenu::repositionAllItems() {
    const float pitch = TileSide + _gap;
    int column = 0;
    int row = 0;
    for (IMainMenuItem* item : _items) {
        const float width = item->getContentSize().width;
        // For the wide tile 410 / 200 is cut to 2 columns. After one square tile on a page 640
        // wide its centre is at 200 + 20 + 205 = 425; after two it does not fit and starts a new
        // row.
        const int span = static_cast<int>(width / TileSide);
        if (column + span > Columns) {
            ++row;
            column = 0;
        }
        const auto x =
            static_cast<float>(column) * TileSide + static_cast<float>(column + 1) * _gap + std::trunc(width / 2);
        const float y = _size.height - TileSide / 2 - static_cast<float>(row) * pitch - _gap;
        item->setPosition({x, y});
        column += span;
        if (column >= Columns) {
            ++row;
            column = 0;
        }
    }

    // How far the last tile, which is in the lowest row, reaches below the page. On a page of 640
    // by 960, five rows put its centre at y 10, so the overflow is 90: the container may rest
    // between 0 and 100, which leaves one gap under the tile, and be dragged from -400 to 490.
    const float overflow = _items.empty() ? 0 : TileSide / 2 - _items.back()->getPosition().y;
    if (overflow > 0) {
        _dragBounds = {-DragReach, DragReach + overflow};
        _restBounds = {0, overflow + _gap};
    } else {
        _dragBounds = {-DragReach, DragReach};
        _restBounds = {0, 0};
    }
}

bool MainMenu::onTouchBegan(const Touch& touch) {
    if (!IPage::onTouchBegan(touch))
        return false;
    // A settling move still running would fight the finger.
    _container->stopAllActions();
    return true;
}

void MainMenu::onTouchMoved(const Touch& touch) {
    IPage::onTouchMoved(touch);
    const float moved = convertToNodeSpace(touch.location).y - convertToNodeSpace(touch.previous).y;
    _container->setPositionY(_dragBounds.clamp(_container->getPosition().y + moved));
}

void MainMenu::onTouchEnded(const Touch& touch) {
    IPage::onTouchEnded(touch);
    settle();
}

void MainMenu::onTouchCancelled(const Touch& touch) {
    IPage::onTouchCancelled(touch);
    settle();
}

void MainMenu::settle() {
    // A position within the limits stays as it is; one dragged to 490 with a rest limit of 100
    // glides back to 100.
    const Vec2 target{_container->getPosition().x, _restBounds.clamp(_container->getPosition().y)};
    _container->runAction(act::easeIn(act::moveTo(SettleTime, target), SettleRate));
}

} // namespace tilvaro
