#pragma once

#include "Core/Names.h"
#include "Core/Singleton.h"
#include "Engine/Base/Color.h"

#include <initializer_list>
#include <optional>

namespace tilvaro {

/// The look in force: its settings, its scene and resource folders, and the colours of the classic look.
class ThemeMgr : public Singleton<ThemeMgr> {
public:
    // The look's settings. A setter that returns something returns the previous value.

    AppTheme getCurTheme() const;
    AppTheme setCurTheme(AppTheme theme);
    SudokuPadTheme getSudokuPadTheme() const;
    void setSudokuPadTheme(SudokuPadTheme theme);
    ThemeMode getCurThemeMode() const;
    ThemeMode setCurThemeMode(ThemeMode mode);
    int getDefaultColorIndex() const;
    int setDefaultColorIndex(int index);

    /// The look in force, as the two settings above give it. Nothing else tells the looks apart.
    Look getLook() const { return lookOf(getCurTheme(), getSudokuPadTheme()); }
    /// Stores both settings.
    void setLook(Look look);

    /// Switches to the first of the looks that have a scene, unless the current look is one of them. Returns the look.
    AppTheme ensureThemeAmong(std::initializer_list<AppTheme> available);

    /// There is nothing to do: `SettingMgr` stores the look.
    void saveData() {}

    // Scenes. These name the root layers, so the application layer defines them, from the steps below. A stored look
    // that this program has not built loads the modern one.

    /// Drops everything that belongs to the last look and language, and shows the root layer of the current ones.
    void loadScene();
    void loadClassicUI();
    void loadModernUI();

    /// Lets go of the core services that are bound to a scene or a language. Scores are saved first.
    static void releaseSceneServices();

    /// Starts the search paths anew with the common folders and the language's, and has the sounds loaded.
    static void setupCommonResources();

    /// Adds the language's folders to the search paths.
    static void setupLangConfig();

    /// Sets the look's design resolution and adds its folders to the search paths.
    static void setupLookResources(AppTheme theme);

    // The classic look's colours, which only that look reads. They are transparent until it has been in force.

    /// Takes up the current mode and accent, if the look is the classic one.
    void updateColor();

    engine::Color getColorOfBackground() const { return grey(235, 21); }
    engine::Color getColorOfMenuBackground() const { return grey(235, 21); }
    engine::Color getColorOfMenuScrollBase() const { return grey(205, 38); }
    engine::Color getColorOfMenuScrollBlock() const { return grey(155, 49); }
    engine::Color getColorOfKeyItemBase() const { return grey(205, 38); }
    engine::Color getColorOfKeyItemFrame() const { return grey(98, 91).withAlpha(0); }
    engine::Color getColorOfKeyItemText() const { return grey(20, 219); }
    engine::Color getColorOfSudokuItemBase() const { return grey(205, 38); }
    engine::Color getColorOfSudokuItemSelected() const { return grey(188, 47); }
    engine::Color getColorOfSudokuItemCurSelected() const { return grey(160, 57); }
    engine::Color getColorOfSudokuItemFrame() const { return grey(98, 91).withAlpha(0); }
    engine::Color getColorOfSudokuItemText() const { return grey(20, 219); }
    engine::Color getColorOfToolbarItem() const { return grey(40, 219); }
    engine::Color getColorOfTopbarBackground() const { return grey(26, 21); }
    engine::Color getColorOfTitle() const { return grey(20, 203); }
    engine::Color getColorOfUnderLine() const { return grey(80, 163); }
    engine::Color getColorOfLightDown() const { return grey(110, 77); }
    engine::Color getColorOfGameInfo() const { return grey(85, 123); }
    engine::Color getColorOfLEDNumberBase() const { return grey(195, 43); }
    engine::Color getColorOfCommonText() const { return grey(30, 203); }
    engine::Color getColorOfMenuItemBase(int index) const { return index % 2 == 0 ? grey(208, 28) : grey(190, 35); }
    engine::Color getColorOfSudokuItemTextUser() const { return _accent; }
    engine::Color getColorOfSudokuItemTextUserMulti() const { return _accent; }
    engine::Color getColorOfSudokuItemTextError() const { return _error; }
    engine::Color getColorOfSudokuItemTextHint() const { return _hint; }

    /// The accent colour with its hue turned.
    engine::Color addDefaultColor(float degrees) const;

    static constexpr int getFontSizeOfHeadTitle() { return 36; }
    static constexpr int getFontSizeOfMenuItemTitle() { return 30; }
    static constexpr int getFontSizeOfToolItemTitle() { return 24; }

private:
    friend Singleton;
    ThemeMgr() { updateColor(); }

    engine::Color grey(int light, int dark) const;

    std::optional<ThemeMode> _classicMode;
    engine::Color _accent = engine::colors::Transparent;
    engine::Color _error = engine::colors::Transparent;
    engine::Color _hint = engine::colors::Transparent;
};

} // namespace tilvaro
