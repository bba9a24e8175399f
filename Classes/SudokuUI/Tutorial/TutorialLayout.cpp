#include "SudokuUI/Tutorial/TutorialLayout.h"

#include "Core/Looks/ColorMgrModern.h"
#include "Core/Looks/ThemeMgr.h"

namespace tilvaro {

using namespace engine;

TutorialLayout TutorialLayout::modern() {
    return {.gapBelowBoard = 8, .counterHeight = 40, .fontSize = 28, .textColor = ColorMgrModern::Text};
}

TutorialLayout TutorialLayout::paper() {
    TutorialLayout layout = modern();
    layout.textColor = colors::Black;
    return layout;
}

TutorialLayout TutorialLayout::classic() {
    return {.gapAboveBoard = 8,
            .counterHeight = 28,
            .fontSize = ThemeMgr::getFontSizeOfToolItemTitle(),
            .textColor = ThemeMgr::getInstance()->getColorOfCommonText()};
}

Rect TutorialLayout::boardArea(Size size) const {
    return {{0, size.height - gapAboveBoard - size.width}, {size.width, size.width}};
}

Rect TutorialLayout::textArea(Size size) const {
    return {{0, counterHeight}, {size.width, boardArea(size).minY() - gapBelowBoard - counterHeight}};
}

Rect TutorialLayout::counterArea(Size size) const {
    return {{0, 0}, {size.width, counterHeight}};
}

} // namespace tilvaro
