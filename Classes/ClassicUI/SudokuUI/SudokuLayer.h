#pragma once

#include "ClassicUI/SudokuUI/ISudokuLayerClassic.h"
#include "SudokuUI/Training/TrainingBoard.h"
#include "SudokuUI/Variants/VariantBoard.h"

namespace tilvaro {

/// The classic board of the standard puzzle, of the collections and of training by singles.
class SudokuLayer : public VariantBoard<ISudokuLayerClassic, SudokuType::Standard> {};

/// The classic board for training a technique.
class SudokuSkillLayerClassic : public TrainingBoard<ISudokuLayerClassic> {};

/// The classic board for a type, still without cells; null for a type that the classic look has no board for.
ISudokuLayerClassic* createClassicBoard(SudokuType type);

} // namespace tilvaro
