#pragma once

#include "Core/Names.h"

namespace tilvaro {

/// The page on which the player turns to a variant and picks a difficulty, in any look.
class IVariantChooser {
public:
    virtual ~IVariantChooser() = default;

    /// The variant on show.
    virtual SudokuType getSudokuType() const = 0;
};

} // namespace tilvaro
