#include "ModernUI/Pages/AppearanceSelectLayer.h"

#include "Core/Looks/ThemeMgr.h"
#include "Core/Texts/StringMgr.h"

namespace tilvaro {

using namespace engine;

namespace {

struct Look {
    SudokuPadTheme pad;
    const char* picture;
};

/// The looks that are built, from left to right.
constexpr std::array Looks{
    Look{SudokuPadTheme::Modern, "theme-image-2.webp"},
};

void choose(const Look& look) {
    ThemeMgr& themes = *ThemeMgr::getInstance();
    themes.setCurTheme(AppTheme::Modern);
    themes.setSudokuPadTheme(look.pad);
}

} // namespace

AppearanceSelectLayer::AppearanceSelectLayer(Size size)
    : PictureChoicePage(size, StringMgr::getInstance()->getTextOfAppearance(), choices()) {}

AppearanceSelectLayer::Choices AppearanceSelectLayer::choices() {
    Choices choices;
    for (const Look& look : Looks)
        choices.push_back({.text = {},
                           .picture = look.picture,
                           .current = look.pad == ThemeMgr::getInstance()->getSudokuPadTheme(),
                           .choose = [look](Node*) { choose(look); }});
    return choices;
}

} // namespace tilvaro
