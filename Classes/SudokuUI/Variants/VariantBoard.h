#pragma once

#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Variants/RuleInterfaces.h"

#include <concepts>

namespace tilvaro {

/// A look's board base, playing by the rules of one type. Units, checks and record blocks all follow from the type.
///
/// That is the whole of the standard, ring, anti-knight and non-consecutive boards. The templates beside this one add
/// what their variants do in every look; a look's own class derives from them and only draws.
template <std::derived_from<ISudokuLayer> Board, SudokuType Type>
class VariantBoard : public Board {
public:
    SudokuType getSudokuType() const override { return Type; }
};

} // namespace tilvaro
