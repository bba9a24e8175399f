#pragma once

#include "Core/Names.h"
#include "Core/Singleton.h"
#include "ModernUI/SudokuUI/ISudokuItemModern.h"

#include <deque>

namespace tilvaro {

/// Keeps cells ready for the modern boards, so that opening a game does not have to make them.
class SudokuItemCache : public Singleton<SudokuItemCache> {
public:
    /// Adds one cell to each reserve that is not full. The root layer calls this on a timer.
    void updateCache();

    /// A cell for that type's board, which lives to the end of the frame unless it is given a parent. Null for a type
    /// that has no modern board, or whose board makes its own cells.
    ISudokuItemModern* popItem(SudokuType type = SudokuType::Standard);

    /// How many cells are ready for that type's board.
    std::size_t reserveSize(SudokuType type);

private:
    struct Reserve {
        std::size_t target;
        ISudokuItemModern* (*make)();
        std::deque<engine::Retained<ISudokuItemModern>> items = {};
    };

    friend Singleton;
    SudokuItemCache();

    Reserve* reserveFor(SudokuType type);

    std::vector<Reserve> _reserves;
};

} // namespace tilvaro
