// The lookups by stored colour id. The palettes are the one table of what a role looks like.

#include "Core/Grid/SudokuHelper.h"
#include "Core/Looks/ColorMgrModern.h"
#include "Core/Looks/Palette.h"
#include "Core/Looks/ThemeMgr.h"

namespace tilvaro {
namespace {

Palette currentPalette() {
    return paletteOf(ThemeMgr::getInstance()->getLook());
}

} // namespace

ColorId SudokuHelper::getSudokuColorID(engine::Color color) {
    return currentPalette().roleOf(color);
}

engine::Color SudokuHelper::getSudokuColorByID(ColorId id) {
    return currentPalette().colorOf(id);
}

engine::Color ColorMgrModern::getHintColorByIndex(ColorId id) {
    return SudokuHelper::getSudokuColorByID(id);
}

} // namespace tilvaro
