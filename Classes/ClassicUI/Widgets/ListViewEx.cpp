/*
 * Implements a drop-down chooser from a head row, a clipped panel that slides out below it and a
 * container of rows inside the panel. Opening and closing move the panel within its clip and
 * switch the rows' touch, while repositionAllItem lays everything out again whenever a row is
 * added. Rows and callbacks sit in two parallel vectors, so a row's index finds its callback. With
 * y growing upwards, the list lies at negative y below the head, and scrolling moves the container
 * between a lowest value, which shows the first row, and 0, which shows the last.
 */
#include "ClassicUI/Widgets/ListViewEx.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Core/Common/CommonFunc.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/DrawNode.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Widget.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/UIBase.h"

namespace tilvaro {

using namespace engine;

namespace {

/// A release this far from the press is a drag and not a tap.
constexpr float TapReach = 8;
constexpr float FrameWidth = 2;
constexpr float TextMargin = 40;
constexpr float ArrowWidth = 14;
constexpr float ArrowMargin = 22;
/// How far one step of the wheel moves the rows.
constexpr float WheelStep = 110;

Sprite* makeFrame(Size size) {
    Sprite* frame = UIBase::createFrameBorder(size, FrameWidth);
    frame->setColor(ThemeMgr::getInstance()->getColorOfCommonText());
    frame->setPosition(size.center());
    return frame;
}

} // namespace

bool ListViewItem::init(const std::string& text, Size size) {
    _size = size;
    setContentSize(size);
    setTouchRect({{}, size});
    _highlight = add<ColorLayer>(classic::accentColor(), size);
    _highlight->setVisible(false);
    _label = classic::addLabel(*this, text, ThemeMgr::getFontSizeOfMenuItemTitle(),
                               ThemeMgr::getInstance()->getColorOfCommonText(), size.center());
    // The margin is kept on both sides: a row 400 wide leaves 320 for its text.
    _label->fitInto({size.width - 2 * TextMargin, size.height});
    _clickCallback = [](Node*) {};
    return true;
}

void ListViewItem::setTitle(const std::string& text) {
    _label->setText(text);
}

const std::string& ListViewItem::getTitle() const {
    return _label->getText();
}

bool ListViewItem::isHighlighted() const {
    return _highlight->isVisible();
}

bool ListViewItem::onTouchBegan(const Touch& touch) {
    if (!acceptsTouchAt(touch.location) || !classic::isOnArea(_size, convertToNodeSpace(touch.location)))
        return false;
    _highlight->setVisible(true);
    vibrateOnPress();
    playClickSound();
    return true;
}

void ListViewItem::onTouchMoved(const Touch& touch) {
    // The highlight follows the finger: it goes out when the touch leaves the row and returns when
    // it comes back.
    _highlight->setVisible(classic::isOnArea(_size, convertToNodeSpace(touch.location)));
}

void ListViewItem::onTouchEnded(const Touch& touch) {
    _highlight->setVisible(false);
    // Both tests are needed: a scrolling drag may well end on the row where it began, and only the
    // distance tells it from a tap. A distance of exactly 8 already counts as a drag.
    if (classic::isInsideArea(_size, convertToNodeSpace(touch.location)) &&
        CommonFunc::getDistance(touch.start, touch.location) < TapReach)
        notify(_clickCallback, this);
}

void ListViewItem::onTouchCancelled(const Touch& /*touch*/) {
    _highlight->setVisible(false);
}

bool ListViewEx::init(Size rowSize, Size panelSize) {
    _rowSize = rowSize;
    _panelSize = panelSize;
    // Keeps the requested height as the upper limit, since addItem overwrites the height in
    // _panelSize.
    _maxPanelSize = panelSize;
    _visibleSize = stage().getVisibleSize();
    setContentSize(rowSize);

    // The placeholder title stays until the first addItem replaces it.
    _head = ListViewItem::createItem("NULL", rowSize);
    addChild(_head);
    _head->addChild(makeFrame(rowSize));
    _head->enableTouch(true, false);
    _head->setClickCallback([this](Node*) { onHeadClickCallback(); });

    // A small triangle at the head's right end that points down while the list is closed.
    _arrow = add<DrawNode>();
    const std::array corners{Vec2{-ArrowWidth / 2, ArrowWidth / 4}, Vec2{ArrowWidth / 2, ArrowWidth / 4},
                             Vec2{0, -ArrowWidth / 4}};
    _arrow->drawSolidPolygon(corners, ThemeMgr::getInstance()->getColorOfCommonText());
    _arrow->setPosition({rowSize.width - ArrowMargin, rowSize.height / 2});

    // The clip stays in place below the head and hides the part of the panel that has not slid out
    // yet; the panel itself clips the rows that scroll past its edges.
    _clip = add<Panel>();
    _clip->setClipping(true);
    _panel = _clip->add<Panel>();
    _panel->setClipping(true);
    _panel->setBackgroundColor(ThemeMgr::getInstance()->getColorOfKeyItemBase());
    _container = _panel->add<Layer>();
    _container->setContentSize({});

    // As tall as the screen, so that it covers what lies below the list wherever the list stands.
    _outside = add<Panel>(Size{panelSize.width, _visibleSize.height});
    _outside->setTouchCallback([this](TouchPhase phase) {
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
            closeList();
    });

    repositionAllItem();
    enableTouch(true, true);
    return true;
}

void ListViewEx::addItem(const std::string& text, NodeCallback callback) {
    if (_items.size() >= MaxItems)
        return;
    ListViewItem* row = ListViewItem::createItem(text, _rowSize);
    _container->addChild(row);
    row->setClickCallback([this](Node* item) { onItemClickCallback(item); });
    // Must be tested before the row is stored, or no row would ever count as the first.
    if (_items.empty())
        _head->setTitle(text);
    _items.push_back(row);
    // Pushed together with the row, which keeps both vectors at the same length and order.
    _callbacks.push_back(std::move(callback));
    _panelSize.height = rowsHeight();
    repositionAllItem();
}

void ListViewEx::repositionAllItem() {
    const auto count = static_cast<float>(_items.size());
    // The first row goes on top: three rows of height 60 sit at y 120, 60 and 0. Each added row
    // therefore moves all the earlier ones up.
    for (std::size_t index = 0; index < _items.size(); ++index)
        _items[index]->setPosition({0, _rowSize.height * (count - 1 - static_cast<float>(index))});

    // With rows of 60 and a limit of 300, three rows show a panel of 180 and ten rows one of 300.
    const float shown = shownHeight();
    const Size size{_panelSize.width, shown};
    _clip->setContentSize(size);
    _clip->setPosition({0, -shown});
    _panel->setContentSize(size);
    // A closed panel rests one full height up, just outside the clip. An open one is left where it
    // is, so that adding a row does not hide it.
    if (!_open)
        _panel->setPosition({0, shown});
    _outside->setPosition({0, -shown - _visibleSize.height});

    // The border is drawn for one fixed size, so a new height needs a new frame.
    if (_panelFrame)
        _panelFrame->removeFromParent();
    _panelFrame = makeFrame(size);
    _panel->addChild(_panelFrame, 1);
}

void ListViewEx::enableItems(bool enable) {
    for (ListViewItem* row : _items)
        row->enableTouch(enable, false);
}

void ListViewEx::openList() {
    if (_open)
        return;
    _open = true;
    _panel->stopAllActions();
    // Rows take touches only once the slide is over, so none can be chosen while the panel is
    // still moving.
    _panel->runAction(act::sequence({act::moveTo(SlideTime, {}), act::call([this] { enableItems(true); })}));
    // Starts each opening at the first row. Ten rows of 60 in a panel of 300 put the container at
    // -300, where the top of the first row meets the top of the panel.
    _container->setPositionY(shownHeight() - rowsHeight());
    _outside->setTouchEnabled(true);
    _arrow->setRotation(180);
}

void ListViewEx::closeList() {
    if (!_open)
        return;
    _open = false;
    enableItems(false);
    // Also drops the call queued by openList, which would otherwise enable the rows of a list
    // closed during its slide.
    _panel->stopAllActions();
    _panel->runAction(act::moveTo(SlideTime, {0, _clip->getContentSize().height}));
    _outside->setTouchEnabled(false);
    _arrow->setRotation(0);
}

void ListViewEx::onItemClickCallback(Node* row) {
    closeList();
    const auto found = std::ranges::find(_items, row);
    // A node that is not one of the rows still closes the list but changes no choice.
    if (found == _items.end())
        return;
    const auto index = static_cast<std::size_t>(found - _items.begin());
    _head->setTitle((*found)->getTitle());
    // Runs last, so the callback finds the list closing and the head already showing the new
    // choice.
    notify(_callbacks[index], row);
}

bool ListViewEx::onWheel(Vec2 /*location*/, float steps) {
    if (!_open || !isShown())
        return false;
    if (rowsOverflow()) {
        // Zero or negative here, because rowsOverflow holds, and so a valid lower bound for the
        // clamp. With a lowest of -300, one step of -1 moves the container from -300 to -190,
        // towards the later rows.
        const float lowest = _maxPanelSize.height - rowsHeight();
        _container->stopAllActions();
        _container->setPositionY(std::clamp(_container->getPosition().y - steps * WheelStep, lowest, 0.F));
    }
    return true;
}

bool ListViewEx::onTouchBegan(const Touch& /*touch*/) {
    if (!_open || !isShown())
        return false;
    // Stops a spring back that is still running, which would pull against the finger.
    _container->stopAllActions();
    return true;
}

void ListViewEx::onTouchMoved(const Touch& touch) {
    const Vec2 start = convertToNodeSpace(touch.start);
    // Judged by where the touch began, so a drag that starts on the panel keeps scrolling after it
    // leaves it.
    const bool onPanel = start.x >= 0 && start.x < _panelSize.width && start.y > -shownHeight() && start.y <= 0;
    if (!rowsOverflow() || !onPanel)
        return;
    const float step = convertToNodeSpace(touch.location).y - convertToNodeSpace(touch.previous).y;
    // Not clamped: the rows may be pulled past either end, and onTouchEnded brings them back.
    _container->setPositionY(_container->getPosition().y + step);
}

void ListViewEx::onTouchEnded(const Touch& touch) {
    const Vec2 end = convertToNodeSpace(touch.location);
    if (end.x < 0 || end.x > _rowSize.width || end.y < -rowsHeight() || end.y > _rowSize.height)
        closeList();
    if (!rowsOverflow())
        return;
    // Back within range: the last row at the panel's bottom, or the first at its top.
    const float y = _container->getPosition().y;
    const float lowest = _maxPanelSize.height - rowsHeight();
    if (y > 0)
        _container->runAction(act::moveTo(SlideTime, {0, 0}));
    else if (y < lowest)
        _container->runAction(act::moveTo(SlideTime, {0, lowest}));
}

} // namespace tilvaro
