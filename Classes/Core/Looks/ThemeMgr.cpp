/*
 * Passes the look's settings through to SettingMgr and keeps a copy of what the classic look's
 * colours depend on. The setters of theme, mode and accent store first and then call updateColor,
 * so the colour getters follow. A setting changed in SettingMgr directly does not reach them until
 * the next updateColor.
 */
#include "Core/Looks/ThemeMgr.h"

#include "Core/Common/CommonFunc.h"
#include "Core/Looks/ColorMgr.h"
#include "Core/Settings/SettingMgr.h"

using engine::Color;

namespace tilvaro {

AppTheme ThemeMgr::getCurTheme() const {
    return SettingMgr::getInstance()->getCurTheme();
}

AppTheme ThemeMgr::setCurTheme(AppTheme theme) {
    const AppTheme previous = getCurTheme();
    SettingMgr::getInstance()->setCurTheme(theme);
    updateColor();
    return previous;
}

SudokuPadTheme ThemeMgr::getSudokuPadTheme() const {
    return SettingMgr::getInstance()->getSudokuPadTheme();
}

void ThemeMgr::setSudokuPadTheme(SudokuPadTheme theme) {
    SettingMgr::getInstance()->setSudokuPadTheme(theme);
}

ThemeMode ThemeMgr::getCurThemeMode() const {
    return SettingMgr::getInstance()->getCurThemeMode();
}

ThemeMode ThemeMgr::setCurThemeMode(ThemeMode mode) {
    const ThemeMode previous = getCurThemeMode();
    SettingMgr::getInstance()->setCurThemeMode(mode);
    // ColorMgr goes first, as updateColor reads the accent and the hint colour from it.
    ColorMgr::getInstance()->updateColor();
    updateColor();
    return previous;
}

int ThemeMgr::getDefaultColorIndex() const {
    return SettingMgr::getInstance()->getDefaultColorIndex();
}

int ThemeMgr::setDefaultColorIndex(int index) {
    const int previous = getDefaultColorIndex();
    SettingMgr::getInstance()->setDefaultColorIndex(index);
    updateColor();
    return previous;
}

// Choosing the classic or modern look also stores SudokuPadTheme::Modern, so an earlier paper
// choice is not remembered.
void ThemeMgr::setLook(Look look) {
    setCurTheme(themeOf(look));
    setSudokuPadTheme(padThemeOf(look));
}

AppTheme ThemeMgr::ensureThemeAmong(std::initializer_list<AppTheme> available) {
    // The list must hold at least one theme, since its first is the fallback.
    if (std::ranges::find(available, getCurTheme()) == available.end()) {
        setCurTheme(*available.begin());
    }
    return getCurTheme();
}

void ThemeMgr::updateColor() {
    constexpr int GreenAccent = 5;
    // Outside the classic look its last colours stay in place; setCurTheme refreshes them on the
    // way back.
    if (getCurTheme() != AppTheme::Classic) {
        return;
    }
    _classicMode = getCurThemeMode();
    _accent = ColorMgr::getInstance()->getColorByIndex(getDefaultColorIndex());
    _hint = ColorMgr::getInstance()->getColorByIndex(GreenAccent);
    _error = {219, 48, 82};
}

Color ThemeMgr::addDefaultColor(float degrees) const {
    const Color accent = ColorMgr::getInstance()->getColorByIndex(getDefaultColorIndex());
    CommonFunc::Hsv hsv = CommonFunc::rgb_to_hsv(accent);
    // The hue ends up in whole degrees: 200.7 turned by 30 gives 230.
    hsv.hue = std::trunc(hsv.hue + degrees);
    return CommonFunc::hsv_to_rgb(hsv).withAlpha(accent.a);
}

Color ThemeMgr::grey(int light, int dark) const {
    if (!_classicMode) {
        return engine::colors::Transparent;
    }
    const int level = _classicMode == ThemeMode::Dark ? dark : light;
    return {level, level, level};
}

} // namespace tilvaro
