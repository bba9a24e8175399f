#pragma once

#include "SudokuUI/ISudokuLayer.h"

#include <concepts>

namespace tilvaro {

/// A look's board base, set up to train one technique (`setSudokuSkillType`). It plays by the rules of the type that
/// it is given, and the board does the rest.
template <std::derived_from<ISudokuLayer> Board>
class TrainingBoard : public Board {
public:
    SudokuType getSudokuType() const override { return this->storedType(); }
};

} // namespace tilvaro
