#pragma once

#include "ClassicUI/Widgets/IPage.h"

#include <vector>

namespace engine {
class ColorLayer;
} // namespace engine

namespace tilvaro {

class CommonButton;
class MenuSwitchItem;
class OptionEx;

/// The classic settings page: on/off rows for sound, vibration, the highlights and the counts of digits left, and the
/// choice of one or two key panels. Each change goes to the settings at once; the section changed last is underlined
/// in the accent colour.
///
/// Its layout hangs from the page's top and is not scaled.
class SettingLayer : public IPage {
public:
    static constexpr float RowHeight = 90;

    static SettingLayer* create(engine::Size size) { return engine::create<SettingLayer>(size); }

    bool init(engine::Size size);

    void onTopMenu(bool& handled) override;
    void onSideSlided(SideSlideDirection direction) override;

    /// Told the page by the back button and the top bar's.
    engine::NodeCallback _exitCallback;

    const std::vector<MenuSwitchItem*>& getRows() const { return _rows; }
    OptionEx* getKeyboardOption() const { return _keyboardOption; }
    CommonButton* getBackButton() const { return _backButton; }
    engine::ColorLayer* getAppUnderline() const { return _appUnderline; }
    engine::ColorLayer* getKeyboardUnderline() const { return _keyboardUnderline; }

private:
    void initData(engine::Size size);
    void initUI();
    /// A section's heading at its top left, underlined; the underline is answered.
    engine::ColorLayer* addHeading(engine::Node& section, const std::string& text, float top);
    void initAppSection(engine::Node& section);
    void initKeyboardSection(engine::Node& section);
    /// Underlines the section that was changed last in the accent colour.
    void markChanged(bool appSection);

    engine::Size _size;
    std::vector<MenuSwitchItem*> _rows;
    OptionEx* _keyboardOption = nullptr;
    CommonButton* _backButton = nullptr;
    engine::ColorLayer* _appUnderline = nullptr;
    engine::ColorLayer* _keyboardUnderline = nullptr;
};

} // namespace tilvaro
