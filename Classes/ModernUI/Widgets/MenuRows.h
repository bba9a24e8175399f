#pragma once

#include "Toolkit/IMenuItem.h"

namespace engine {
class Label;
}

// The rows of the modern look's menus. Each is placed by its lower-left corner.

namespace tilvaro {

class SwitchModern;

/// What the rows have in common: a text, and no reaction to anything until a row says otherwise.
class MenuRowModern : public IMenuItem {
public:
    /// Of every row but a heading. Rows are as wide as the screen.
    static constexpr float Height = 112;
    /// The room at both ends of a row.
    static constexpr float Margin = 32;

    void setItemText(const std::string& text);

    void enableTouch(bool /*enable*/) override {}
    void updateAppearance() override {}
    void highLightItem(bool /*highlight*/) override {}
    void setExtentText(const std::string& /*text*/) override {}

protected:
    MenuRowModern(const std::string& text, float fontSize, float height, float textLeft);

    engine::Label& label() const { return *_label; }
    /// Adds the icon, the rule below, and `accessory` at the right end. The text gets the room between.
    void furnish(const std::string& icon, engine::Node& accessory);
    /// Shows a small second text, which starts at `position`.
    void showNote(const std::string& text, float fontSize, engine::Color color, engine::Vec2 position);

private:
    engine::Label* _label;
    engine::Label* _note = nullptr;
};

/// The heading of a section.
class MenuHeadItemModern : public MenuRowModern {
public:
    static MenuHeadItemModern* create(const std::string& text) { return engine::make<MenuHeadItemModern>(text); }
    explicit MenuHeadItemModern(const std::string& text);

    void setExtentText(const std::string& text) override;
};

/// A row with an arrow, to be tapped. It shares its touches, so that the list around it can scroll.
class MenuItemModern : public MenuRowModern {
public:
    static MenuItemModern* create(const std::string& icon, const std::string& text) {
        return engine::make<MenuItemModern>(icon, text);
    }
    MenuItemModern(const std::string& icon, const std::string& text);

    void enableTouch(bool enable) override { enableTouch(enable, false); }
    void enableTouch(bool enable, bool swallow);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
};

/// A row with a switch. Its click callback runs after the player has flipped the switch.
class MenuSwitchItemModern : public MenuRowModern {
public:
    static MenuSwitchItemModern* create(const std::string& icon, const std::string& text) {
        return engine::make<MenuSwitchItemModern>(icon, text);
    }
    MenuSwitchItemModern(const std::string& icon, const std::string& text);

    bool isSwitchOpened() const;
    /// Returns the new state. No callback runs.
    bool setSwitchState(bool on);
    SwitchModern& getSwitch() const { return *_switch; }

    void enableTouch(bool enable) override;
    void updateAppearance() override;
    /// A remark below the text.
    void setExtentText(const std::string& text) override;

private:
    SwitchModern* _switch;
};

/// Adds the rule that parts a row from the next.
void addRowRule(engine::Node& row);

} // namespace tilvaro
