/*
 * Links the info bar's drawing and share buttons to the scratch paper and the share page. Both
 * actions read the board and variant of the screen at the moment of the tap.
 */
#include "ModernUI/Tools/ModernToolScreen.h"

#include "ModernUI/Drawing/ScratchPaper.h"
#include "ModernUI/Pages/ShareLayerModern.h"
#include "SudokuUI/Controls/IGameInfoLayer.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Tools/ISudokuCalculator.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

SharedPuzzle toolPuzzle(SudokuType type) {
    return {type, SudokuGameMode::Calculator, SudokuDifficulty::Unrated};
}

} // namespace

template <std::derived_from<ToolScreen> Screen>
void ModernToolScreen<Screen>::wireGameInfo() {
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    this->_gameInfoLayer->_drawingboardCallback = [this](Node*) { onDrawingBoard(); };
    this->_gameInfoLayer->_shareCallback = [this](Node*) { onShare(); };
}

template <std::derived_from<ToolScreen> Screen>
void ModernToolScreen<Screen>::onDrawingBoard() {
    playClickSound();
    ScratchPaper::open(*this, *this->_sudokuLayer, toolPuzzle(this->_sudokuType));
}

template <std::derived_from<ToolScreen> Screen>
void ModernToolScreen<Screen>::onShare() {
    playClickSound();
    ShareLayerModern::open(*this->_sudokuLayer, toolPuzzle(this->_sudokuType));
}

// The member bodies are in this source file, so each base class in use needs its own instantiation
// here; a new one without it fails to link.
template class ModernToolScreen<ToolScreen>;
template class ModernToolScreen<ISudokuCalculator>;

} // namespace tilvaro
