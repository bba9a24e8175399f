#pragma once

#include "ClassicUI/Pages/BackButtonPage.h"

#include <vector>

namespace engine {
class ColorLayer;
} // namespace engine

namespace tilvaro {

class MenuSwitchItem;
class OptionEx;

/// The classic settings page: on/off rows for sound, vibration, the highlights and the counts of digits left, and the
/// choice of one or two key panels. Each change goes to the settings at once; the section changed last is underlined
/// in the accent colour.
///
/// Its layout hangs from the page's top and is not scaled.
class SettingLayer : public BackButtonPage {
public:
    static constexpr float RowHeight = 90;

    static SettingLayer* create(engine::Size size) { return engine::create<SettingLayer>(size); }

    bool init(engine::Size size);

    void onSideSlided(SideSlideDirection direction) override;

    /// Told the page by the back button and the top bar's.
    using BackButtonPage::_exitCallback;

    const std::vector<MenuSwitchItem*>& getRows() const { return _rows; }
    OptionEx* getKeyboardOption() const { return _keyboardOption; }
    engine::ColorLayer* getAppUnderline() const { return _appUnderline; }
    engine::ColorLayer* getKeyboardUnderline() const { return _keyboardUnderline; }

private:
    void initUI() override;
    void initAppSection(engine::Node& section);
    void initKeyboardSection(engine::Node& section);
    /// Underlines the section that was changed last in the accent colour.
    void markChanged(bool appSection);

    std::vector<MenuSwitchItem*> _rows;
    OptionEx* _keyboardOption = nullptr;
    engine::ColorLayer* _appUnderline = nullptr;
    engine::ColorLayer* _keyboardUnderline = nullptr;
};

} // namespace tilvaro
