/*
 * Makes the two sorts of row that the settings page and the pop-up share, so that both look and
 * act alike. The row's name is its icon, which means that two rows with the same icon cannot be
 * told apart by name.
 */
#include "ModernUI/Pages/SettingRows.h"

#include "ModernUI/Widgets/MenuRows.h"

namespace tilvaro {

using namespace engine;

IMenuItem* createSettingRow(SettingSwitch setting, NodeCallback onFlipped) {
    auto* row = MenuSwitchItemModern::create(setting.getIcon(), setting.getText());
    row->setName(setting.getIcon());
    row->setSwitchState(setting.isOn());
    if (const std::string note = setting.getNote(); !note.empty())
        row->setExtentText(note);
    // The setting is captured by value, as callers may pass a temporary.
    row->setClickCallback([setting, onFlipped = std::move(onFlipped)](Node* source) {
        setting.flip();
        notify(onFlipped, source);
    });
    return row;
}

IMenuItem* createMenuRow(const std::string& icon, const std::string& text, NodeCallback onTap) {
    auto* row = MenuItemModern::create(icon, text);
    row->setName(icon);
    row->setClickCallback(std::move(onTap));
    return row;
}

} // namespace tilvaro
