#pragma once

#include "Core/Names.h"

#include <optional>
#include <span>

namespace tilvaro {

/// What sort of cells a board has, which decides what input they take.
enum class CellKind { Plain, LED, Ring };

/// What the screens need to know of a type, the same in every look.
struct VariantTraits {
    CellKind cells = CellKind::Plain;
    /// Whether a game of this type has a keypad, and so can be played.
    bool playable = false;
    /// Whether the calculator offers it.
    bool calculator = false;
    /// How often each digit occurs on the board: the keys count down from it. 0 where that is for the player to
    /// find out.
    int digitCount = 0;
};

/// Nothing for a type that no board plays.
std::optional<VariantTraits> traitsOf(SudokuType type);

/// The variants that the calculator's menu offers, in its order. Each has `calculator` set.
std::span<const SudokuType> calculatorMenu();

/// Whether a look offers the type among its games.
inline bool isOfferedInLook(SudokuType type, Look look) {
    return traitsOf(type).has_value() && isOfferedIn(type, look);
}

} // namespace tilvaro
