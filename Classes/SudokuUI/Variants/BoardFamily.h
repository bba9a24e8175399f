#pragma once

#include "Engine/Base/Object.h"
#include "SudokuUI/SudokuLED/LEDBoard.h"
#include "SudokuUI/Variants/KillerBoard.h"
#include "SudokuUI/Variants/MarkBoards.h"
#include "SudokuUI/Variants/RegionBoards.h"
#include "SudokuUI/Variants/WideBoards.h"

#include <type_traits>

namespace tilvaro {

/// A look's boards, one class for each variant. A look's family derives from this over its board base, and names
/// its own class only for the variants where it draws something of its own; the rest are the shared templates.
/// `void` stands for a variant that the look has no board for. `Multi` serves the types that `hasMulti` admits.
template <class Base>
struct BoardFamily {
    using Standard = VariantBoard<Base, SudokuType::Standard>;
    using X = XBoard<Base>;
    using Window = WindowBoard<Base>;
    using Percent = PercentBoard<Base>;
    using Pyramid = PyramidBoard<Base>;
    using XBend = XBendBoard<Base>;
    using Multi = MultiBoard<Base>;
    using Killer = void; // Cages must be drawn.
    using Jigsaw = JigsawBoard<Base>;
    using LED = LEDBoard<Base>;
    using Ring = void; // A disc must be drawn.
    using Odd = OddBoard<Base>;
    using Even = EvenBoard<Base>;
    using OddEven = OddEvenBoard<Base>;
    using Inequality = void;
    using Consecutive = void; // Bars must be drawn.
    using WindMill = WindMillBoard<Base>;
    using AntiKnight = VariantBoard<Base, SudokuType::AntiKnight>;
    using NonConsecutive = VariantBoard<Base, SudokuType::NonConsecutive>;
    using Sudoku8 = Sudoku8Board<Base>;

    static constexpr bool hasMulti(SudokuType type) { return type == SudokuType::Multi2; }
};

/// The look's board for a type, still without cells: the one switch over the types, for every look. Null for a type
/// that the look has no board for.
template <class Family>
ISudokuLayer* createBoard(SudokuType type) {
    const auto make = [type]<class Board>(std::type_identity<Board>) -> ISudokuLayer* {
        if constexpr (std::is_void_v<Board>) {
            return nullptr;
        } else {
            Board* board = engine::create<Board>();
            if (board)
                board->setSudokuType(type);
            return board;
        }
    };
    using enum SudokuType;
    using F = Family;
    switch (type) {
    case Standard:
    case Hardest:
    case Sudoku17:
    case CollectionEasy:
    case CollectionLockCandidates:
    case CollectionFourEmpty:
    case Training: return make(std::type_identity<typename F::Standard>{});
    case X: return make(std::type_identity<typename F::X>{});
    case Window: return make(std::type_identity<typename F::Window>{});
    case Percent: return make(std::type_identity<typename F::Percent>{});
    case Pyramid: return make(std::type_identity<typename F::Pyramid>{});
    case XBend: return make(std::type_identity<typename F::XBend>{});
    case Killer: return make(std::type_identity<typename F::Killer>{});
    case Jigsaw: return make(std::type_identity<typename F::Jigsaw>{});
    case LED: return make(std::type_identity<typename F::LED>{});
    case Ring: return make(std::type_identity<typename F::Ring>{});
    case Odd: return make(std::type_identity<typename F::Odd>{});
    case Even: return make(std::type_identity<typename F::Even>{});
    case OddEven: return make(std::type_identity<typename F::OddEven>{});
    case Inequality: return make(std::type_identity<typename F::Inequality>{});
    case Consecutive: return make(std::type_identity<typename F::Consecutive>{});
    case WindMill: return make(std::type_identity<typename F::WindMill>{});
    case AntiKnight: return make(std::type_identity<typename F::AntiKnight>{});
    case NonConsecutive: return make(std::type_identity<typename F::NonConsecutive>{});
    case Sudoku8: return make(std::type_identity<typename F::Sudoku8>{});
    default:
        return BoardLayout::of(type).gridCount() > 1 && F::hasMulti(type)
                   ? make(std::type_identity<typename F::Multi>{})
                   : nullptr;
    }
}

} // namespace tilvaro
