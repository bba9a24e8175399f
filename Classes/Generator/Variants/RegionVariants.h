#pragma once

#include "Core/Names.h"
#include "Generator/Search/GridCover.h"

namespace tilvaro {

/// The variants that add fixed regions of nine cells to the standard rules.
class RegionCover : public GridCover {
public:
    RegionCover(SudokuType type, StopFlag stop);

    /// Up to 62 holes give exactly that many; more give a puzzle that cannot spare a given.
    std::optional<GeneratedPuzzle> generateIncompleteSudoku(int holes);

protected:
    Cells seed() override;

private:
    SudokuType _type;
};

template <SudokuType Type>
class RegionVariant : public RegionCover {
public:
    explicit RegionVariant(StopFlag stop = {}) : RegionCover(Type, std::move(stop)) {}
};

namespace SudokuX {
using DLX = RegionVariant<SudokuType::X>;
}
namespace SudokuWindow {
using DLX = RegionVariant<SudokuType::Window>;
}
namespace SudokuPercent {
using DLX = RegionVariant<SudokuType::Percent>;
}
namespace SudokuPyramid {
using DLX = RegionVariant<SudokuType::Pyramid>;
}
namespace SudokuXBend {
using DLX = RegionVariant<SudokuType::XBend>;
}

} // namespace tilvaro
