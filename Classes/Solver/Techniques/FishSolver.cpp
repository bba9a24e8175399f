#include "Solver/Techniques/FishSolver.h"

#include <algorithm>
#include <bit>

namespace tilvaro {
namespace {

using enum SUDOKU_AREA;

constexpr int SmallestFish = 2;
constexpr int LargestFish = 7;
constexpr int LargestNamedFinnedFish = 4;
constexpr int LargestFrankenFish = 3;

/// Fins lie in one box, and one of that box's three lines must be a cover line for anything to be removed.
constexpr int MostFinLines = BoxSize - 1;

/// Parallel lines that may be the base of a fish.
struct Base {
    SUDOKU_AREA area;
    PositionSet lines;
    int digit;

    int size() const { return lines.size(); }
};

/// A fish that removes something.
struct Fish {
    Base base;
    HINT_TYPE type;
    int box = -1;
    CellSet targets;
};

CellSet cellsOfLines(SUDOKU_AREA area, PositionSet lines) {
    CellSet cells;
    for (const int line : lines)
        cells |= Unit{area, line}.cells();
    return cells;
}

/// The crossing lines in which the base holds the digit.
PositionSet coverOf(const CandidateModel& model, const Base& base) {
    PositionSet cover;
    for (const int line : base.lines)
        cover |= model.positions({base.area, line}, base.digit);
    return cover;
}

/// The holders of the digit in the cover lines, outside the base.
CellSet coveredHolders(const CandidateModel& model, const Base& base, PositionSet cover) {
    return (model.holders(base.digit) & cellsOfLines(crossing(base.area), cover)) - cellsOfLines(base.area, base.lines);
}

std::optional<Fish> findBasicFish(const CandidateModel& model, const Base& base) {
    const PositionSet cover = coverOf(model, base);
    if (cover.size() != base.size())
        return std::nullopt;
    const CellSet targets = coveredHolders(model, base, cover);
    return targets.empty() ? std::nullopt : std::optional(Fish{base, HINT_TYPE::Fish, -1, targets});
}

constexpr std::array LineKinds{Row, Column};

/// Where the fins of a fish may lie: the three base lines through a box, and the box's three crossing lines.
struct FinBox {
    int band = 0; ///< the base lines 3 band .. 3 band + 2
    PositionSet across;
};

/// By kind of base line (rows, then columns) and box.
constexpr auto FinBoxes = [] {
    std::array<std::array<FinBox, GridSize>, 2> table{};
    for (int kind = 0; kind < 2; ++kind) {
        for (int box = 0; box < GridSize; ++box) {
            const Cell corner = Cell::inBox(box, 0);
            const int firstAcross = Unit::through(corner, crossing(LineKinds[kind])).index;
            table[kind][box] = {Unit::through(corner, LineKinds[kind]).index / BoxSize,
                                PositionSet{firstAcross, firstAcross + 1, firstAcross + 2}};
        }
    }
    return table;
}();

/// Either a fin is true, or the rest is a basic fish. Both rule out the cover lines inside the fin box.
std::optional<Fish> findFinnedFish(const CandidateModel& model, const Base& base) {
    // By three base lines that run through one row of boxes: where they hold the digit. The fins of a box lie in the
    // base lines through it, so the others keep all their places.
    std::array<PositionSet, BoxSize> placesInBand{};
    for (const int line : base.lines)
        placesInBand[line / BoxSize] |= model.positions({base.area, line}, base.digit);

    const std::array placesElsewhere{placesInBand[1] | placesInBand[2], placesInBand[0] | placesInBand[2],
                                     placesInBand[0] | placesInBand[1]};
    const auto& boxes = FinBoxes[base.area == Row ? 0 : 1];
    for (int box = 0; box < GridSize; ++box) {
        const auto [band, across] = boxes[box];
        const PositionSet cover = placesElsewhere[band] | (placesInBand[band] - across);
        if (cover.size() != base.size())
            continue;
        // Inside the box the cover lines meet only the lines of its band that are no base lines.
        const PositionSet coverHere = cover & across;
        const PositionSet otherLines = PositionSet{BoxSize * band, BoxSize * band + 1, BoxSize * band + 2} - base.lines;
        if (coverHere.empty() || otherLines.empty())
            continue;
        const CellSet targets = model.holders(base.digit) & cellsOfLines(base.area, otherLines) &
                                cellsOfLines(crossing(base.area), coverHere);
        if (!targets.empty())
            return Fish{base, HINT_TYPE::ExoFinnedFish, box, targets};
    }
    return std::nullopt;
}

/// A box joins the base lines as one more base unit, over one more cover line.
std::optional<Fish> findFrankenFish(const CandidateModel& model, const Base& base) {
    const PositionSet cover = coverOf(model, base);
    if (base.size() < SmallestFish || base.size() > LargestFrankenFish || cover.size() != base.size() + 1)
        return std::nullopt;
    const CellSet covered = coveredHolders(model, base, cover);
    for (int box = 0; box < GridSize; ++box) {
        const CellSet inBox = model.holders(base.digit) & Unit::box(box).cells();
        if (!inBox.empty() && covered.containsAll(inBox) && covered != inBox)
            return Fish{base, HINT_TYPE::FrankenFish, box, covered - inBox};
    }
    return std::nullopt;
}

std::optional<Fish> findAnyFish(const CandidateModel& model, const Base& base) {
    if (coverOf(model, base).size() <= base.size())
        return findBasicFish(model, base);
    const auto finned = findFinnedFish(model, base);
    return finned ? finned : findFrankenFish(model, base);
}

using Finder = std::optional<Fish> (*)(const CandidateModel& model, const Base& base);

/// Where one digit may go in the rows and in the columns.
struct DigitLines {
    std::array<std::array<PositionSet, GridSize>, 2> places{}; ///< by kind (rows, then columns) and line
    std::array<std::array<unsigned, GridSize + 1>, 2> upTo{};  ///< by kind and count: the lines with 1..count places

    DigitLines() = default;
    DigitLines(const CandidateModel& model, int digit) {
        for (int kind = 0; kind < 2; ++kind) {
            for (int line = 0; line < GridSize; ++line) {
                places[kind][line] = model.positions({LineKinds[kind], line}, digit);
                if (const int count = places[kind][line].size(); count > 0)
                    upTo[kind][count] |= 1U << line;
            }
            for (int count = 1; count <= GridSize; ++count)
                upTo[kind][count] |= upTo[kind][count - 1];
        }
    }
};

/// Offers `find` the bases of one digit, and keeps for each size the first that makes a fish. A base of `size` lines
/// spans at most `size + finLines` crossing lines. Bases come in the lexicographic order of their lines, rows before
/// columns, and those of all sizes grow in one tree: a base is offered when it is reached, and its lines grow further
/// while they may still become a larger one. Once a fish is found, larger bases no longer matter.
class BaseTree {
public:
    using Firsts = std::array<std::optional<Fish>, LargestFish + 1>;

    BaseTree(const CandidateModel& model, const DigitLines& lines, int digit, int finLines, int largest, Finder find)
        : _model(model), _places(lines.places), _digit(digit), _finLines(finLines), _largest(largest), _find(find) {
        const int widest = std::min(largest + finLines, GridSize);
        _usable = {lines.upTo[0][widest], lines.upTo[1][widest]};
    }

    /// By size: the first fish, if there is one of that size and none smaller.
    Firsts run() {
        grow(0, 0, 0, {}, {}, BothKinds);
        return _firsts;
    }

private:
    static constexpr unsigned BothKinds = 0b11;

    int widest(int size) const { return size + _finLines; }

    void offer(unsigned lines, int size, PositionSet rowCover, PositionSet columnCover, unsigned open) {
        const std::array covers{rowCover, columnCover};
        for (int kind = 0; kind < 2; ++kind) {
            if ((open & 1U << kind) == 0 || covers[kind].size() > widest(size))
                continue;
            if (auto fish = _find(_model, {LineKinds[kind], PositionSet::fromBits(lines), _digit})) {
                _firsts[size] = fish;
                _largest = size - 1;
                return;
            }
        }
    }

    /// `open` has a bit for each kind whose lines, so far, are all usable and span few enough crossing lines for the
    /// largest base that still matters.
    void grow(unsigned lines, int chosen, int from, PositionSet rowCover, PositionSet columnCover, unsigned open) {
        if (chosen >= SmallestFish)
            offer(lines, chosen, rowCover, columnCover, open);
        if (chosen >= _largest)
            return;
        unsigned candidates = ((open & 1U) != 0 ? _usable[0] : 0U) | ((open & 2U) != 0 ? _usable[1] : 0U);
        candidates &= ~((1U << from) - 1);
        for (; candidates != 0 && chosen < _largest; candidates &= candidates - 1) {
            const int line = std::countr_zero(candidates);
            // Too few lines are left for a base of the smallest size that still matters.
            if (GridSize - line < std::max(SmallestFish - chosen, 1))
                return;
            const int wide = widest(_largest);
            const PositionSet wideRows = rowCover | _places[0][line];
            const PositionSet wideColumns = columnCover | _places[1][line];
            const unsigned rowsFit = wideRows.size() <= wide ? _usable[0] >> line & 1U : 0U;
            const unsigned columnsFit = wideColumns.size() <= wide ? _usable[1] >> line & 1U : 0U;
            if (const unsigned still = open & (rowsFit | columnsFit << 1); still != 0)
                grow(lines | 1U << line, chosen + 1, line + 1, wideRows, wideColumns, still);
        }
    }

    const CandidateModel& _model;
    const std::array<std::array<PositionSet, GridSize>, 2>& _places;
    int _digit;
    int _finLines;
    int _largest; ///< of the bases that still matter
    Finder _find;
    std::array<unsigned, 2> _usable; ///< the lines that hold the digit in one to the widest span's places
    Firsts _firsts;
};

/// The fish of fewest lines, and of those the one of the lowest digit: for each digit, the first of its size.
std::optional<Fish> search(const CandidateModel& model, int finLines, Finder find) {
    std::optional<Fish> best;
    int largest = LargestFish;
    for (const int digit : DigitSet::all()) {
        if (largest < SmallestFish)
            break;
        const BaseTree::Firsts firsts = BaseTree(model, DigitLines(model, digit), digit, finLines, largest, find).run();
        for (int size = SmallestFish; size <= largest; ++size) {
            if (firsts[size]) {
                best = firsts[size];
                largest = size - 1;
                break;
            }
        }
    }
    return best;
}

/// The counts of the base lines are combined bit by bit, so {2, 3, 3} is a complete fish of three and {2, 2, 2} is not.
bool isComplete(const CandidateModel& model, const Base& base) {
    int counts = 0;
    for (const int line : base.lines)
        counts |= model.positions({base.area, line}, base.digit).size();
    return counts == base.size();
}

/// The counter that a fish raises. Large finned fish have none.
std::optional<SudokuSkillType> skillOf(const Fish& fish) {
    const int steps = fish.base.size() - SmallestFish;
    if (fish.type == HINT_TYPE::Fish)
        return SudokuSkillType::Fish2 + steps;
    if (fish.type == HINT_TYPE::FrankenFish)
        return SudokuSkillType::FrankenFish3 + steps;
    if (fish.base.size() <= LargestNamedFinnedFish)
        return SudokuSkillType::ExoFinnedFish2 + steps;
    return std::nullopt;
}

void recordShape(_fish_data_& record, const CandidateModel& model, const Fish& fish) {
    for (const int line : fish.base.lines)
        (fish.base.area == Row ? record.baseRows : record.baseCols)[line] = 1;
    record.box = fish.box;
    record.digit = fish.base.digit;
    record.size = fish.base.size();
    record.area = fish.base.area;
    record.isComplete = fish.type == HINT_TYPE::Fish && isComplete(model, fish.base);
}

void recordOutcome(_fish_data_& record, const Fish& fish) {
    record.type = fish.type;
    record.skill = skillOf(fish).value_or(record.skill);
    if (fish.type == HINT_TYPE::Fish && !record.isComplete && record.size > SmallestFish)
        record.skill = SudokuSkillType::IncompleteFish2 + (record.size - SmallestFish);

    const SUDOKU_AREA listedBy = fish.type == HINT_TYPE::Fish          ? fish.base.area
                                 : fish.type == HINT_TYPE::FrankenFish ? crossing(fish.base.area)
                                                                       : Box;
    for (int index = 0; index < GridSize; ++index)
        for (const Cell cell : inUnitOrder({listedBy, index}, fish.targets))
            recordElimination(record, cell);
}

bool applyFish(CandidateModel& model, const std::optional<Fish>& fish, _solve_solution_data_* stats,
               _fish_data_* record) {
    if (!fish)
        return false;
    if (record != nullptr) {
        recordShape(*record, model, *fish);
        recordOutcome(*record, *fish);
    }
    if (const auto skill = skillOf(*fish))
        countStep(stats, *skill);
    model.removeFromAll(fish->targets, fish->base.digit);
    return true;
}

} // namespace

bool FishSolver::fish(CandidateModel& model, _solve_solution_data_* stats, _fish_data_* record) {
    return applyFish(model, search(model, MostFinLines, findAnyFish), stats, record);
}

bool FishSolver::removeCandidatesByFishInRow(CandidateModel& model, int digit, PositionSet base,
                                             _solve_solution_data_* stats, _fish_data_* record) {
    return applyFish(model, findBasicFish(model, {Row, base, digit}), stats, record);
}

bool FishSolver::removeCandidatesByFishInCol(CandidateModel& model, int digit, PositionSet base,
                                             _solve_solution_data_* stats, _fish_data_* record) {
    return applyFish(model, findBasicFish(model, {Column, base, digit}), stats, record);
}

bool FishSolver::removeCandidatesByExoFinnedFishInRow(CandidateModel& model, int digit, PositionSet base,
                                                      _solve_solution_data_* stats, _fish_data_* record) {
    return applyFish(model, findFinnedFish(model, {Row, base, digit}), stats, record);
}

bool FishSolver::removeCandidatesByExoFinnedFishInCol(CandidateModel& model, int digit, PositionSet base,
                                                      _solve_solution_data_* stats, _fish_data_* record) {
    return applyFish(model, findFinnedFish(model, {Column, base, digit}), stats, record);
}

bool FishSolver::removeCandidatesByFrankenFishInRow(CandidateModel& model, int digit, PositionSet base,
                                                    _solve_solution_data_* stats, _fish_data_* record) {
    return applyFish(model, findFrankenFish(model, {Row, base, digit}), stats, record);
}

bool FishSolver::removeCandidatesByFrankenFishInCol(CandidateModel& model, int digit, PositionSet base,
                                                    _solve_solution_data_* stats, _fish_data_* record) {
    return applyFish(model, findFrankenFish(model, {Column, base, digit}), stats, record);
}

bool Fishes::fish(CandidateModel& model, _solve_solution_data_* stats) {
    return applyFish(model, search(model, 0, findBasicFish), stats, nullptr);
}

std::optional<_fish_data_> Fishes::removeCandidatesByFish(const CandidateModel& model) {
    const auto fish = search(model, 0, findBasicFish);
    if (!fish)
        return std::nullopt;
    _fish_data_ record;
    recordShape(record, model, *fish);
    return record;
}

} // namespace tilvaro
