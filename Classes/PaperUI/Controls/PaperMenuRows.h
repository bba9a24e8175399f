#pragma once

#include "Core/Names.h"
#include "Toolkit/IMenuItem.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The rows of the paper look's menus: the width of the screen and 112 high, placed by their lower-left corner.

namespace tilvaro {

class IXSwitch;

/// A row with an icon, a title and an arrow, to be tapped. It shares its touches, so that a list around it can scroll.
class IXMenuItem : public IMenuItem {
public:
    static constexpr float Height = 112;

    static IXMenuItem* createMenuItem(const char* icon, const char* text);
    static IXMenuItem* create() { return engine::make<IXMenuItem>(); }

    void initItem(const char* icon, const char* text);

    void enableTouch(bool enable) override { enableTouch(enable, false); }
    void enableTouch(bool enable, bool swallow);
    void updateAppearance() override {}
    void highLightItem(bool /*highlight*/) override {}
    void setExtentText(const std::string& /*text*/) override {}

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void initData(const char* icon, const char* text);
    void initUI();

    std::string _icon;
    std::string _text;
    engine::Label* _title = nullptr;
};

/// A row with an icon, a title and a switch. Only the switch takes touches; each flip runs the row's click callback.
class IXMenuSwitchItem : public IMenuItem {
public:
    static IXMenuSwitchItem* create(const char* icon, const char* text);
    static IXMenuSwitchItem* create() { return engine::make<IXMenuSwitchItem>(); }

    void initItem(const char* icon, const char* text);
    /// No callback runs.
    void setSwitchState(bool open);
    IXSwitch& getSwitch() const { return *_switch; }

    void enableTouch(bool enable) override;
    /// The paper look's colours do not change.
    void updateAppearance() override {}
    void highLightItem(bool /*highlight*/) override {}
    /// A remark below the title.
    void setExtentText(const std::string& text) override;

private:
    std::string _icon;
    std::string _text;
    engine::Label* _title = nullptr;
    engine::Label* _extent = nullptr;
    IXSwitch* _switch = nullptr;
};

} // namespace tilvaro
