#include "ClassicUI/Widgets/MenuListEx.h"

#include "ClassicUI/Widgets/MenuItems.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Widgets/Widget.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr int AboveRows = 1000;
constexpr int DimOpacity = 200;
constexpr float Instant = 0.000001F;
constexpr float FadeTime = 0.3F;
/// How far beyond either end the rows can be dragged, in rows.
constexpr float Overscroll = 4;
constexpr float SettleTime = 0.2F;
constexpr float SlideTime = 0.18F;
constexpr float SlideStagger = 0.03F;
/// How far one step of the wheel moves the rows, in rows.
constexpr float WheelRows = 1.2F;

ThemeMgr& theme() {
    return *ThemeMgr::getInstance();
}

} // namespace

bool MenuListEx::init() {
    return init({200, 640}, 50);
}

bool MenuListEx::init(Size size, float rowHeight) {
    _size = size;
    _rowHeight = rowHeight;

    _panel = add<Panel>(size);
    _panel->setClipping(true);
    _panel->setBackgroundColor(theme().getColorOfMenuBackground());
    _container = _panel->add<Layer>();
    _container->setContentSize({});

    _mask = add<ColorLayer>(colors::Black, size);
    _mask->setOpacity(DimOpacity);

    const Size bar{ScrollBarWidth, size.height};
    _scrollBase = make<ColorLayer>(theme().getColorOfMenuScrollBase(), bar);
    _scrollBlock = make<ColorLayer>(theme().getColorOfMenuScrollBlock(), bar);
    for (ColorLayer* part : {_scrollBase, _scrollBlock}) {
        part->setPosition({size.width - ScrollBarWidth, 0});
        addChild(part, AboveRows);
    }
    repositionMenu();
    setTouchMode(TouchMode::Swallow);
    return true;
}

void MenuListEx::addItem(IMenuItemEx* item) {
    _container->addChild(item);
    _items.push_back(item);
    item->enableTouch(_touchEnabled, false);
    repositionMenu();
}

MenuItemEx* MenuListEx::addMenuItem(const std::string& icon, const std::string& text, NodeCallback callback,
                                    int fontSize) {
    if (_items.size() >= MaxItems)
        return nullptr;
    MenuItemEx* row =
        MenuItemEx::create({_size.width, _rowHeight}, theme().getColorOfMenuItemBase(static_cast<int>(_items.size())),
                           theme().getColorOfTitle(), icon, text, fontSize);
    row->setClickCallback([this, row, callback = std::move(callback)](Node*) { onItemClicked(row, callback); });
    if (_highlightSelected && _items.empty())
        row->highLightItem(true);
    addItem(row);
    return row;
}

void MenuListEx::onItemClicked(MenuItemEx* row, const NodeCallback& callback) {
    if (_highlightSelected) {
        for (IMenuItemEx* item : _items)
            item->highLightItem(false);
        row->highLightItem(true);
    }
    notify(callback, row);
}

MenuHeadItem* MenuListEx::addMenuHead(const std::string& text) {
    if (_items.size() >= MaxItems)
        return nullptr;
    MenuHeadItem* head = MenuHeadItem::create({_size.width, _rowHeight}, colors::Transparent, text);
    addItem(head);
    return head;
}

MenuSwitchItem* MenuListEx::addSwitchMenuItem(const std::string& icon, const std::string& text, NodeCallback callback) {
    if (_items.size() >= MaxItems)
        return nullptr;
    MenuSwitchItem* row = MenuSwitchItem::create({_size.width, _rowHeight}, colors::Transparent,
                                                 theme().getColorOfCommonText(), icon, text);
    row->setClickCallback(std::move(callback));
    addItem(row);
    return row;
}

MenuItemHeadAndContent* MenuListEx::addHeadAndContentItem(const std::string& /*icon*/, const std::string& title,
                                                          const std::string& content, NodeCallback callback) {
    if (_items.size() >= MaxItems)
        return nullptr;
    MenuItemHeadAndContent* row = MenuItemHeadAndContent::create();
    row->setClickCallback(std::move(callback));
    row->setTitle(title);
    row->setContentText(content);
    addItem(row);
    return row;
}

void MenuListEx::repositionMenu() {
    float top = _size.height;
    _totalHeight = 0;
    for (IMenuItemEx* item : _items) {
        const Size size = item->getContentSize();
        top -= size.height;
        item->setPosition({(_size.width - size.width) / 2, top});
        _totalHeight += size.height;
    }
    const float overflow = std::max(0.F, _totalHeight - _size.height);
    _container->setContentSize({_size.width, _totalHeight});
    _dragBounds = {-Overscroll * _rowHeight, Overscroll * _rowHeight + overflow};
    _restBounds = {0, overflow};
    showScroll();
}

float MenuListEx::scrollBlockY(float containerY) const {
    const float ratio = _totalHeight / _size.height;
    const float range = _restBounds.high - _restBounds.low;
    const float share = range == 0 ? 0 : containerY / range;
    return (1 - share) * (_size.height - _size.height / ratio);
}

void MenuListEx::showScroll() {
    if (!_scrollBarShown)
        return;
    const float ratio = _totalHeight / _size.height;
    if (ratio < 1) {
        _scrollBlock->setVisible(false);
        return;
    }
    _scrollBlock->setVisible(true);
    _scrollBlock->setContentSize({ScrollBarWidth, _size.height / ratio});
    _scrollBlock->setPositionY(scrollBlockY(_container->getPosition().y));
}

void MenuListEx::restoreScroll() {
    _scrollBlock->stopAllActions();
    const float ratio = _totalHeight / _size.height;
    if (ratio < 1)
        return;
    const Vec2 target{_scrollBlock->getPosition().x, scrollBlockY(_restBounds.clamp(_container->getPosition().y))};
    _scrollBlock->runAction(act::spawn(
        {act::moveTo(SettleTime, target), act::resizeTo(SettleTime, {ScrollBarWidth, _size.height / ratio})}));
}

void MenuListEx::showScroll(bool show, float duration) {
    _scrollBarShown = show;
    if (duration < Instant) {
        _scrollBase->setOpacity(show ? 255 : 0);
        _scrollBlock->setOpacity(show ? 255 : 0);
        return;
    }
    _scrollBase->stopAllActions();
    _scrollBlock->stopAllActions();
    if (show)
        showScroll();
    _scrollBase->runAction(show ? act::fadeIn(duration) : act::fadeOut(duration));
    _scrollBlock->runAction(show ? act::fadeIn(duration) : act::fadeOut(duration));
}

void MenuListEx::showMaskLayer(bool show) {
    _mask->stopAllActions();
    _mask->runAction(show ? act::fadeTo(FadeTime, MaskOpacity) : act::fadeOut(FadeTime));
}

bool MenuListEx::enableTouch(bool enable, bool swallow) {
    const bool wasEnabled = std::exchange(_touchEnabled, enable);
    for (IMenuItemEx* item : _items)
        item->enableTouch(enable, swallow);
    return wasEnabled;
}

void MenuListEx::updateAppearance() {
    for (IMenuItemEx* item : _items)
        item->updateAppearance();
    _panel->setBackgroundColor(theme().getColorOfMenuBackground());
    _scrollBase->setColor(theme().getColorOfMenuScrollBase());
    _scrollBlock->setColor(theme().getColorOfMenuScrollBlock());
}

void MenuListEx::moveIn(const NodeCallback& callback, ITEM_MOVE_DIRECTION direction) {
    repositionMenu();
    _scrollBarShown = false;
    _scrollBase->setOpacity(0);
    _scrollBlock->setOpacity(0);
    _pendingIn = static_cast<int>(_items.size());
    const float offset = direction == ITEM_MOVE_DIRECTION::Right ? -_size.width : _size.width;
    for (std::size_t index = 0; index < _items.size(); ++index) {
        IMenuItemEx* item = _items[index];
        item->stopAllActions();
        const Vec2 home = item->getPosition();
        item->setPosition({home.x + offset, home.y});
        item->runAction(act::sequence({act::delay(SlideStagger * static_cast<float>(index)),
                                       act::moveTo(SlideTime, home), act::call([this, callback] {
                                           if (--_pendingIn != 0)
                                               return;
                                           _scrollBarShown = true;
                                           showScroll();
                                           _scrollBase->stopAllActions();
                                           _scrollBlock->stopAllActions();
                                           _scrollBase->runAction(act::fadeIn(FadeTime));
                                           _scrollBlock->runAction(act::fadeIn(FadeTime));
                                           notify(callback, this);
                                       })}));
    }
}

void MenuListEx::moveOut(const NodeCallback& callback, ITEM_MOVE_DIRECTION direction) {
    _scrollBarShown = false;
    _scrollBase->setOpacity(0);
    _scrollBlock->setOpacity(0);
    _pendingOut = static_cast<int>(_items.size());
    const float x = direction == ITEM_MOVE_DIRECTION::Right ? _size.width : -_size.width;
    for (std::size_t step = 0; step < _items.size(); ++step) {
        IMenuItemEx* item = _items[_items.size() - 1 - step];
        item->stopAllActions();
        item->runAction(act::sequence({act::delay(SlideStagger * static_cast<float>(step)),
                                       act::moveTo(SlideTime, {x, item->getPosition().y}), act::call([this, callback] {
                                           if (--_pendingOut == 0)
                                               notify(callback, this);
                                       })}));
    }
}

bool MenuListEx::isOnList(Vec2 world) const {
    const Vec2 point = _panel->convertToNodeSpace(world);
    return point.x >= 0 && point.x < _size.width && point.y >= 0 && point.y < _size.height;
}

bool MenuListEx::isBesideList(Vec2 world) const {
    const Vec2 point = _panel->convertToNodeSpace(world);
    return point.x > _size.width && point.y >= 0 && point.y < _size.height;
}

bool MenuListEx::onTouchBegan(const Touch& touch) {
    if (!_touchEnabled || !isShown())
        return false;
    _outsideTouch = _outsideClickCallback && isBesideList(touch.location);
    if (_outsideTouch)
        return true;
    if (!isOnList(touch.location))
        return false;
    // A move that was settling the rows stops where they are.
    _container->stopAllActions();
    return true;
}

void MenuListEx::onTouchMoved(const Touch& touch) {
    if (_outsideTouch || !isOnList(touch.start))
        return;
    const float step = _panel->convertToNodeSpace(touch.location).y - _panel->convertToNodeSpace(touch.previous).y;
    _container->setPositionY(_dragBounds.clamp(_container->getPosition().y + step));
    showScroll();
}

void MenuListEx::settle(float rate) {
    const float target = _restBounds.clamp(_container->getPosition().y);
    _container->runAction(act::easeIn(act::moveTo(SettleTime, {0, target}), rate));
    restoreScroll();
}

void MenuListEx::onTouchEnded(const Touch& touch) {
    if (_outsideTouch) {
        if (isBesideList(touch.location))
            notify(_outsideClickCallback, this);
        return;
    }
    settle(0.45F);
}

void MenuListEx::onTouchCancelled(const Touch& /*touch*/) {
    if (!_outsideTouch)
        settle(0.3F);
}

bool MenuListEx::onWheel(Vec2 location, float steps) {
    if (!_touchEnabled || !isShown() || !isOnList(location))
        return false;
    _container->stopAllActions();
    _container->setPositionY(_restBounds.clamp(_container->getPosition().y - steps * WheelRows * _rowHeight));
    showScroll();
    return true;
}

} // namespace tilvaro
