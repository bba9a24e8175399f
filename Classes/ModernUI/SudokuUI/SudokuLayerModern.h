#pragma once

#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "SudokuUI/Variants/VariantBoard.h"

namespace tilvaro {

/// The standard board, which the collections use too.
class SudokuLayerModern : public VariantBoard<ISudokuLayerModern, SudokuType::Standard> {};

} // namespace tilvaro
