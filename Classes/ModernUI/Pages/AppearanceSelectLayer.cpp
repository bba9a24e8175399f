#include "ModernUI/Pages/AppearanceSelectLayer.h"

#include "Core/Looks/ThemeMgr.h"
#include "Core/Texts/StringMgr.h"

namespace tilvaro {

using namespace engine;

namespace {

struct LookChoice {
    Look look;
    const char* picture;
};

/// The looks that are built, from left to right.
constexpr std::array Looks{
    LookChoice{Look::Modern, "theme-image-2.webp"},
};

} // namespace

AppearanceSelectLayer::AppearanceSelectLayer(Size size)
    : PictureChoicePage(size, StringMgr::getInstance()->getTextOfAppearance(), choices()) {}

AppearanceSelectLayer::Choices AppearanceSelectLayer::choices() {
    Choices choices;
    for (const auto& [look, picture] : Looks)
        choices.push_back({.text = {},
                           .picture = picture,
                           .current = look == ThemeMgr::getInstance()->getLook(),
                           .choose = [look](Node*) { ThemeMgr::getInstance()->setLook(look); }});
    return choices;
}

} // namespace tilvaro
