#pragma once

#include "Engine/Scene/Node.h"

#include <vector>

namespace engine {
class ColorLayer;
class Panel;
} // namespace engine

namespace tilvaro {

class IMenuItemEx;
class MenuHeadItem;
class MenuItemEx;
class MenuItemHeadAndContent;
class MenuSwitchItem;

/// The direction in which a menu list's rows slide.
enum class ITEM_MOVE_DIRECTION : int { Left = 0, Right = 1 };

/// The vertical menu of the classic look: a clipped panel of full-width rows that the finger or the wheel scrolls,
/// with a thin scroll bar, and rows that slide in and out one after another.
class MenuListEx : public engine::Node {
public:
    static constexpr std::size_t MaxItems = 99;
    static constexpr float ScrollBarWidth = 5;
    static constexpr int MaskOpacity = 220;

    static MenuListEx* create(engine::Size size, float rowHeight) {
        return engine::create<MenuListEx>(size, rowHeight);
    }

    /// 200 x 640, with rows of 50.
    bool init();
    bool init(engine::Size size, float rowHeight);

    // Rows, added from the top down. Each add gives null once the list holds 99 rows.

    /// Rows alternate between two shades. A font size of 0 is the menu's usual size.
    MenuItemEx* addMenuItem(const std::string& icon, const std::string& text, engine::NodeCallback callback,
                            int fontSize = 0);
    MenuHeadItem* addMenuHead(const std::string& text);
    MenuSwitchItem* addSwitchMenuItem(const std::string& icon, const std::string& text, engine::NodeCallback callback);
    MenuItemHeadAndContent* addHeadAndContentItem(const std::string& icon, const std::string& title,
                                                  const std::string& content, engine::NodeCallback callback);
    const std::vector<IMenuItemEx*>& getItems() const { return _items; }

    /// Lays the rows out from the top, and works out how far the list scrolls.
    void repositionMenu();

    /// The rows slide into place one after another, from the left for `Right`; then the callback is told the list.
    void moveIn(const engine::NodeCallback& callback, ITEM_MOVE_DIRECTION direction);
    /// The rows slide out, the last one first; then the callback is told the list.
    void moveOut(const engine::NodeCallback& callback, ITEM_MOVE_DIRECTION direction);

    /// Shows or hides the scroll bar: at once for a duration below a microsecond, else fading over it.
    void showScroll(bool show, float duration);
    /// Fades the dimming over the list in or out in 0.3 s.
    void showMaskLayer(bool show);
    /// Whether the list and its rows take touches, and whether the rows pass them on. Answers the former state.
    bool enableTouch(bool enable, bool swallow);
    /// With this on, a tap on a plain row marks it as the chosen one.
    void highLightSelectItem(bool highlight) { _highlightSelected = highlight; }
    /// Takes the theme's colours anew.
    void updateAppearance();

    engine::Size getContentSize() const override { return _size; }
    /// The container of the rows, which scrolls.
    engine::Node* getItemContainer() const { return _container; }
    engine::ColorLayer* getMaskLayer() const { return _mask; }
    engine::ColorLayer* getScrollBlock() const { return _scrollBlock; }
    float getTotalHeight() const { return _totalHeight; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    bool onWheel(engine::Vec2 location, float steps) override;

    /// Empty until an owner sets it. While set and the list takes touches, a tap beside the list, to its right, is
    /// told the list.
    engine::NodeCallback _outsideClickCallback;

private:
    struct Bounds {
        float low = 0;
        float high = 0;
        float clamp(float value) const { return std::clamp(value, low, high); }
    };

    void addItem(IMenuItemEx* item);
    void onItemClicked(MenuItemEx* row, const engine::NodeCallback& callback);
    bool isOnList(engine::Vec2 world) const;
    bool isBesideList(engine::Vec2 world) const;
    /// Places the scroll block for the container's position, also beyond the rest bounds.
    void showScroll();
    void restoreScroll();
    void settle(float rate);
    float scrollBlockY(float containerY) const;

    engine::Size _size;
    float _rowHeight = 0;
    engine::Panel* _panel = nullptr;
    engine::Node* _container = nullptr;
    engine::ColorLayer* _scrollBase = nullptr;
    engine::ColorLayer* _scrollBlock = nullptr;
    engine::ColorLayer* _mask = nullptr;
    std::vector<IMenuItemEx*> _items;
    float _totalHeight = 0;
    Bounds _dragBounds;
    Bounds _restBounds;
    bool _scrollBarShown = true;
    bool _touchEnabled = true;
    bool _highlightSelected = false;
    int _pendingIn = 0;
    int _pendingOut = 0;
    bool _outsideTouch = false;
};

} // namespace tilvaro
