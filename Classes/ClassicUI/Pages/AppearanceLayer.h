#pragma once

#include "ClassicUI/Pages/BackButtonPage.h"
#include "Core/Names.h"

namespace engine {
class ColorLayer;
class Label;
} // namespace engine

namespace tilvaro {

class OptionEx;

/// The classic look page: the look itself, whose change reloads the scene, light or dark, and one of three accent
/// colours. Mode and colour repaint the page at once, and the appearance-changed callback lets the root repaint
/// the rest. An underline in the accent colour marks the section that was changed last.
class AppearanceLayer : public BackButtonPage {
public:
    static AppearanceLayer* createLayer(engine::Size size) { return engine::create<AppearanceLayer>(size); }

    bool init(engine::Size size);

    void setCallbackInterface(engine::NodeCallback exit, engine::NodeCallback changed);
    /// Leaves, or reloads the scene when another look has been chosen.
    void onTopMenu(bool& handled) override;
    void onSideSlided(SideSlideDirection direction) override;

    void onThemeSelected(AppTheme chosen);
    void onModeSelected(ThemeMode mode);
    void onColorSelected(int index);
    void updateAppearance();

    OptionEx* getThemeOptions() const { return _themeOptions; }
    OptionEx* getModeOptions() const { return _modeOptions; }
    OptionEx* getColorOptions() const { return _colorOptions; }
    engine::ColorLayer* getModeUnderline() const { return _modeUnderline; }
    engine::ColorLayer* getColorUnderline() const { return _colorUnderline; }

private:
    void initUI() override;
    /// Marks one section as the one changed last.
    void markSection(bool colorSection);

    engine::NodeCallback _changedCallback;
    OptionEx* _themeOptions = nullptr;
    OptionEx* _modeOptions = nullptr;
    OptionEx* _colorOptions = nullptr;
    engine::Label* _modeTitle = nullptr;
    engine::Label* _colorTitle = nullptr;
    engine::ColorLayer* _modeUnderline = nullptr;
    engine::ColorLayer* _colorUnderline = nullptr;
    int _colorCount = 3;
    AppTheme _theme = AppTheme::Classic;
    AppTheme _themeAtOpening = AppTheme::Classic;
};

} // namespace tilvaro
