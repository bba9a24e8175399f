#pragma once

#include "Core/Singleton.h"
#include "Generator/Search/GridCover.h"

namespace tilvaro::SudokuShape {

/// The standard rules and one more region, of the caller's choice, that holds each digit once.
class DLX : public GridCover, public Singleton<DLX> {
public:
    explicit DLX(StopFlag stop = {});

    /// No puzzle has an answer until a shape of exactly nine cells is set.
    void setShape(const GridOf<bool>& shape);

    /// Nothing without a shape of nine cells.
    std::optional<Cells> generateCompleteSudoku() override;

    /// A puzzle with exactly so many holes and one answer.
    std::optional<GeneratedPuzzle> generateIncompleteSudoku(int holes) { return finish(digUntilUnique(holes)); }

protected:
    Found search(CellView puzzle, const Query& query) override;

private:
    bool _hasShape = false;
};

} // namespace tilvaro::SudokuShape
