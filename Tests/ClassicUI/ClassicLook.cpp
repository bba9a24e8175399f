/*
 * Loads texts and theme resources, then puts the classic theme and the wanted mode in force before
 * a test body runs. It also supplies callbacks that log their names and a tolerant colour
 * comparison.
 */
#include "Tests/ClassicUI/ClassicLook.h"

#include "Core/Looks/ThemeMgr.h"

namespace tilvaro::test {

using namespace engine;

ClassicLook::ClassicLook(ThemeMode mode) {
    Installation::loadTexts();
    ThemeMgr::setupCommonResources();
    ThemeMgr::setupLookResources(AppTheme::Classic);
    ThemeMgr& theme = *ThemeMgr::getInstance();
    theme.setCurTheme(AppTheme::Classic);
    theme.setCurThemeMode(mode);
    // Read last, because the background colour depends on the theme and mode set above.
    stage().setClearColor(theme.getColorOfBackground());
}

NodeCallback ClassicLook::report(std::string name) {
    return [this, name = std::move(name)](Node*) { _reports.push_back(name); };
}

bool ClassicLook::near(Color first, Color second, int tolerance) {
    // The limit is inclusive: with a tolerance of 3, 100 matches 103 but not 104. Alpha is not
    // compared.
    const auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    return close(first.r, second.r) && close(first.g, second.g) && close(first.b, second.b);
}

std::string nameOfMode(const testing::TestParamInfo<ThemeMode>& info) {
    return info.param == ThemeMode::Dark ? "Dark" : "Light";
}

} // namespace tilvaro::test
