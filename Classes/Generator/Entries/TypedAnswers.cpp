// The solvers behind the calculator.

#include "Core/Grid/SudokuHelper.h"
#include "Generator/Entries/Entry.h"
#include "Generator/Search/StandardCover.h"
#include "Generator/SudokuMgr.h"
#include "Generator/Variants/PairRuleVariants.h"
#include "Generator/Variants/RegionVariants.h"
#include "Generator/Variants/SudokuLED.h"
#include "Generator/Variants/SudokuMulti.h"

namespace tilvaro {

namespace {

// The answer is passed on whatever the count is, so a caller should look at the count before using
// it.
TypedAnswer toTypedAnswer(const SudokuAnswer& found) {
    return {found.count, toBytes(found.answer)};
}

// The size is checked before the view is cut, because taking more cells than there are is
// undefined. Two grids need 2 * 81 = 162 cells; fewer give nothing, and any beyond that are
// ignored. Nothing therefore means that no solving took place, which differs from a result with a
// count of 0.
template <class Solver>
std::optional<TypedAnswer> solveDigits(Solver&& solver, ByteView puzzle, size_t grids = 1) {
    const Cells cells = unpackValues<std::int32_t>(puzzle);
    if (cells.size() < grids * CellCount)
        return std::nullopt;
    return toTypedAnswer(solver.getSudokuAnswer(CellView(cells).first(grids * CellCount)));
}

// Each thread keeps its own solver for later calls, so no lock is needed. It takes no stop flag,
// and a solve runs to its end.
std::optional<TypedAnswer> solveStandard(ByteView puzzle) {
    // Setting this solver up takes far longer than solving with it.
    thread_local StandardCover solver;
    return solveDigits(solver, puzzle);
}

// The solver must know how the grids overlap before it reads the cells. Multi2 comes through here
// too, so its position is looked up like that of the other layouts.
std::optional<TypedAnswer> solveTwoGrids(SudokuType type, ByteView puzzle, const StopFlag& stop) {
    SudokuMulti2::DLX solver(stop);
    solver.setSudokuPosition(SudokuHelper::getMultiSudokuPosition(type));
    return solveDigits(solver, puzzle, 2);
}

// Figures are measured in bytes and not unpacked into integers, so 81 bytes are enough here.
std::optional<TypedAnswer> solveFigures(ByteView figures, const StopFlag& stop) {
    if (figures.size() < CellCount)
        return std::nullopt;
    return toTypedAnswer(SudokuLED::DLX(stop).getSudokuAnswer(figures));
}

} // namespace

// A type without a case, such as Killer, gives nothing. The temporary solvers live until
// solveDigits returns, and its result holds bytes of its own.
std::optional<TypedAnswer> SudokuMgr::getSudokuAnswer(SudokuType type, ByteView puzzle, const StopFlag& stop) {
    switch (type) {
    case SudokuType::Standard:
    case SudokuType::Ring: return solveStandard(puzzle);
    case SudokuType::X: return solveDigits(SudokuX::DLX(stop), puzzle);
    case SudokuType::Window: return solveDigits(SudokuWindow::DLX(stop), puzzle);
    case SudokuType::Percent: return solveDigits(SudokuPercent::DLX(stop), puzzle);
    case SudokuType::Pyramid: return solveDigits(SudokuPyramid::DLX(stop), puzzle);
    case SudokuType::XBend: return solveDigits(SudokuXBend::DLX(stop), puzzle);
    case SudokuType::AntiKnight: return solveDigits(SudokuAntiKnight(stop), puzzle);
    case SudokuType::LED: return solveFigures(puzzle, stop);
    case SudokuType::Multi2:
    case SudokuType::Multi2Layout1:
    case SudokuType::Multi2Layout2:
    case SudokuType::Multi2Layout3:
    case SudokuType::Multi2Layout4: return solveTwoGrids(type, puzzle, stop);
    case SudokuType::Multi3: return solveDigits(SudokuMulti3::DLX(stop), puzzle, 3);
    case SudokuType::Multi4: return solveDigits(SudokuMulti4::DLX(stop), puzzle, 4);
    case SudokuType::Multi5: return solveDigits(SudokuMulti5::DLX(stop), puzzle, 5);
    default: return std::nullopt;
    }
}

} // namespace tilvaro
