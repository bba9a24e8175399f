#include "ModernUI/Tools/ModernToolScreen.h"

#include "Core/Texts/StringMgr.h"
#include "ModernUI/Pages/ShareLayerModern.h"
#include "SudokuUI/Controls/IGameInfoLayer.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Tools/ISudokuCalculator.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

template <std::derived_from<ToolScreen> Screen>
void ModernToolScreen<Screen>::wireGameInfo() {
    this->_gameInfoLayer->_drawingboardCallback = [this](Node*) { onDrawingBoard(); };
    this->_gameInfoLayer->_shareCallback = [this](Node*) { onShare(); };
}

template <std::derived_from<ToolScreen> Screen>
void ModernToolScreen<Screen>::onDrawingBoard() {
    playClickSound();
    this->showTips(StringMgr::getInstance()->getTextOfTipFunctionUnavailable());
}

template <std::derived_from<ToolScreen> Screen>
void ModernToolScreen<Screen>::onShare() {
    playClickSound();
    ShareLayerModern::open(*this->_sudokuLayer,
                           {this->_sudokuType, SudokuGameMode::Calculator, SudokuDifficulty::Unrated});
}

template class ModernToolScreen<ToolScreen>;
template class ModernToolScreen<ISudokuCalculator>;

} // namespace tilvaro
