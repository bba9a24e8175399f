#pragma once

#include "Toolkit/IMenuItem.h"

namespace engine {
class ColorLayer;
class Effect;
class Label;
class Sprite;
} // namespace engine

namespace tilvaro {

class SwitchEx;

/// A row of the classic menu lists. Its owner decides whether a touch on the row goes on to the list below it.
class IMenuItemEx : public IMenuItem {
public:
    /// Turning touch on keeps a listener that the row has, with its swallowing.
    virtual void enableTouch(bool enable, bool swallow) = 0;
    void enableTouch(bool enable) override { enableTouch(enable, false); }
    void updateAppearance() override {}
    void highLightItem(bool /*highlight*/) override {}
    void setExtentText(const std::string& /*text*/) override {}
};

/// A plain row: its text on a base colour. While pressed, a light of the accent colour follows the finger along it.
class MenuItemEx : public IMenuItemEx {
public:
    /// A font size of 0 is the menu's usual size. The icon is kept, not shown.
    static MenuItemEx* create(engine::Size size, engine::Color baseColor, engine::Color textColor,
                              const std::string& icon, const std::string& text, int fontSize = 0) {
        return engine::create<MenuItemEx>(size, baseColor, textColor, icon, text, fontSize);
    }

    virtual bool init(engine::Size size, engine::Color baseColor, engine::Color textColor, const std::string& icon,
                      const std::string& text, int fontSize);

    using IMenuItemEx::enableTouch;
    void enableTouch(bool enable, bool swallow) override;
    /// Marks the row as the chosen one with the accent colour.
    void highLightItem(bool highlight) override;
    bool isHighlighted() const { return _highlighted; }
    bool isPressed() const;

    engine::Size getContentSize() const override { return _size; }
    void setContentSize(engine::Size size) override;
    const std::string& getItemText() const { return _text; }
    void setItemIcon(const std::string& /*icon*/) {}
    void setItemText(const std::string& /*text*/) {}

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void render();
    void release(const engine::Touch& touch, bool clicked);
    void setTouchPoint(engine::Vec2 world);

    engine::Size _size;
    engine::Color _baseColor;
    engine::Color _textColor;
    engine::Color _lightColor;
    std::string _icon;
    std::string _text;
    int _fontSize = 0;
    bool _highlighted = false;
    engine::Sprite* _base = nullptr;
    engine::Sprite* _light = nullptr;
    engine::Effect* _effect = nullptr;
    engine::Label* _label = nullptr;
};

/// A section head: a heading on the left, sitting low in its row. It takes no touches.
class MenuHeadItem : public IMenuItemEx {
public:
    static MenuHeadItem* create(engine::Size size, engine::Color backgroundColor, const std::string& text) {
        return engine::create<MenuHeadItem>(size, backgroundColor, text);
    }

    virtual bool init(engine::Size size, engine::Color backgroundColor, const std::string& text);

    using IMenuItemEx::enableTouch;
    void enableTouch(bool /*enable*/, bool /*swallow*/) override {}
    /// Takes the title colour again.
    void updateAppearance() override;
    void setItemText(const std::string& text);

    engine::Size getContentSize() const override { return _size; }
    void setContentSize(engine::Size size) override;

private:
    void render();

    engine::Size _size;
    engine::Color _backgroundColor;
    std::string _text;
    engine::ColorLayer* _background = nullptr;
};

/// A row with a text and an on/off switch at its right end. The row's click callback hears of every flip that the
/// player makes; its owner then asks the row for the state.
class MenuSwitchItem : public IMenuItemEx {
public:
    static MenuSwitchItem* create(engine::Size size, engine::Color backgroundColor, engine::Color textColor,
                                  const std::string& icon, const std::string& text) {
        return engine::create<MenuSwitchItem>(size, backgroundColor, textColor, icon, text);
    }

    virtual bool init(engine::Size size, engine::Color backgroundColor, engine::Color textColor,
                      const std::string& icon, const std::string& text);

    using IMenuItemEx::enableTouch;
    /// Switches the switch's touch; the row itself takes none.
    void enableTouch(bool enable, bool swallow) override;
    void updateAppearance() override;
    /// Does not run the click callback.
    void setSwitchState(bool on);
    bool isSwitchOpened() const;
    SwitchEx& getSwitch() const { return *_switch; }
    void setItemText(const std::string& text);

    engine::Size getContentSize() const override { return _size; }
    void setContentSize(engine::Size size) override;

private:
    void render();

    engine::Size _size;
    engine::Color _backgroundColor;
    engine::Color _textColor;
    std::string _icon;
    std::string _text;
    engine::ColorLayer* _background = nullptr;
    engine::Label* _label = nullptr;
    SwitchEx* _switch = nullptr;
};

/// A large row of 600 x 200: a heading over a paragraph, framed in the accent colour while pressed.
class MenuItemHeadAndContent : public IMenuItemEx {
public:
    static constexpr engine::Size ItemSize{600, 200};

    static MenuItemHeadAndContent* create() { return engine::create<MenuItemHeadAndContent>(); }

    bool init();

    using IMenuItemEx::enableTouch;
    void enableTouch(bool enable, bool swallow) override;
    void setTitle(const std::string& text);
    void setContentText(const std::string& text);
    bool isPressed() const;

    engine::Size getContentSize() const override { return ItemSize; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    engine::Label* _head = nullptr;
    engine::Label* _content = nullptr;
    engine::Sprite* _frame = nullptr;
};

} // namespace tilvaro
