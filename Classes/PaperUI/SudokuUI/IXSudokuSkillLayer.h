#pragma once

#include "PaperUI/SudokuUI/IXSudokuLayer.h"
#include "SudokuUI/Training/TrainingBoard.h"

namespace tilvaro {

/// A paper board for training one technique. A cell in which the player has gone wrong turns pink.
template <std::derived_from<IXSudokuLayer> Board>
class IXSudokuSkillLayer : public TrainingBoard<Board> {};

} // namespace tilvaro
