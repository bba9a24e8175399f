// The pieces around a game, for each look of the board. A look that is not built has none.

#include "ModernUI/Pages/ResultLayerModern.h"
#include "ModernUI/Pages/SettingPopLayer.h"
#include "XUI/Interface/IBackgroundLayer.h"
#include "XUI/Interface/IXForegroundLayer.h"
#include "XUI/Interface/IXTopbar.h"

namespace tilvaro {

IXTopbar* IXTopbar::createTopbar(SudokuPadTheme theme) {
    return theme == SudokuPadTheme::Modern ? TopBarDefault::create() : nullptr;
}

IBackgroundLayer* IBackgroundLayer::createBackground(SudokuPadTheme theme) {
    return theme == SudokuPadTheme::Modern ? engine::make<BackgroundDefault>() : nullptr;
}

IXForegroundLayer* IXForegroundLayer::createForeground(SudokuPadTheme theme) {
    return theme == SudokuPadTheme::Modern ? engine::make<ForegroundDefault>() : nullptr;
}

IXPopSettingLayer* IXPopSettingLayer::createLayer(SudokuPadTheme theme) {
    return theme == SudokuPadTheme::Modern ? SettingPopLayer::create() : nullptr;
}

IXResultLayer* IXResultLayer::createLayer(SudokuPadTheme theme) {
    return theme == SudokuPadTheme::Modern ? ResultLayerModern::create() : nullptr;
}

} // namespace tilvaro
