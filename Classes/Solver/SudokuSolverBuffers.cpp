/*
 * Serves callers that pass grids, candidates and hints as raw bytes. Input becomes a value only
 * when its size is exact and its digits lie between 0 and `GridSize`; a result goes out only when
 * the buffer can hold it. Both forms of `getHint` end in the same ordered search for a single, one
 * from the given candidates and one from those that the grid leaves.
 */
#include "Solver/SudokuSolver.h"

#include <cstring>

namespace tilvaro {
namespace {

template <class Value>
std::optional<Value> read(std::span<const std::byte> bytes) {
    if (bytes.size() != sizeof(Value))
        return std::nullopt;
    // Copied rather than cast, since the bytes need not be aligned for `Value`.
    Value value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

template <class Value>
bool write(const Value& value, std::span<std::byte> out, std::size_t& length) {
    if (out.size() < sizeof value)
        return false;
    std::memcpy(out.data(), &value, sizeof value);
    length = sizeof value;
    return true;
}

bool isDigitOrEmpty(int value) {
    return value >= 0 && value <= GridSize;
}

std::optional<CandidateGrid> candidatesOfGridBytes(std::span<const std::byte> bytes) {
    const auto grid = read<Grid>(bytes);
    if (!grid || !std::ranges::all_of(AllCells, [&](Cell cell) { return isDigitOrEmpty(at(*grid, cell)); }))
        return std::nullopt;
    return SudokuSolver::getAllCandidates(*grid);
}

HINT_TYPE writeFirstSingle(const CandidateGrid& candidates, std::span<std::byte> out, std::size_t& length) {
    struct Finder {
        std::optional<SingleRecord> (*find)(const CandidateGrid&);
        HINT_TYPE kind;
    };
    constexpr std::array Finders{
        Finder{Singles::nakedSingle, HINT_TYPE::NakedSingle},
        Finder{Singles::hiddenSingleInRow, HINT_TYPE::HiddenSingleInRow},
        Finder{Singles::hiddenSingleInCol, HINT_TYPE::HiddenSingleInCol},
        Finder{Singles::hiddenSingleInBox, HINT_TYPE::HiddenSingleInBox},
    };
    // The order of the table decides which hint wins when several singles exist. A record that
    // does not fit ends the search with `None`, just as if there were no single, and `length`
    // stays as it was.
    for (const auto& [find, kind] : Finders)
        if (const auto single = find(candidates))
            return write(*single, out, length) ? kind : HINT_TYPE::None;
    return HINT_TYPE::None;
}

} // namespace

bool SudokuSolver::getAllCandidates(std::span<const std::byte> grid, std::span<std::byte> out, std::size_t& length) {
    const auto candidates = candidatesOfGridBytes(grid);
    if (!candidates)
        return false;
    // Set ahead of the check in `write`, so a caller whose buffer is too small gets false together
    // with the size it needs. A malformed grid leaves `length` untouched.
    length = sizeof(CandidateGrid);
    return write(*candidates, out, length);
}

HINT_TYPE SudokuSolver::getHint(std::span<const std::byte> candidates, std::span<std::byte> out, std::size_t& length) {
    const auto given = read<CandidateGrid>(candidates);
    if (!given || !std::ranges::all_of(AllCells, [&](Cell cell) { return isDigitOrEmpty(digitOf(at(*given, cell))); }))
        return HINT_TYPE::None;
    return writeFirstSingle(*given, out, length);
}

// Derives the candidates from the digits of the grid. `work` must have the size of a
// `CandidateGrid`, but its contents do not influence the hint.
HINT_TYPE SudokuSolver::getHint(std::span<const std::byte> grid, std::span<const std::byte> work,
                                std::span<std::byte> out, std::size_t& length) {
    const auto candidates = candidatesOfGridBytes(grid);
    if (!candidates || work.size() != sizeof(CandidateGrid))
        return HINT_TYPE::None;
    return writeFirstSingle(*candidates, out, length);
}

} // namespace tilvaro
