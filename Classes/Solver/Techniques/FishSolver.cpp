#include "Solver/Techniques/FishSolver.h"

#include "Core/Grid/CombinationSupport.h"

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

/// Either a fin is true, or the rest is a basic fish. Both rule out the cover lines inside the fin box.
std::optional<Fish> findFinnedFish(const CandidateModel& model, const Base& base) {
    // Without its fins in a box, the base covers what it covers outside the box's cover lines, and of those lines what
    // the base lines that miss the box cover. These are the lines of the other two of its three bands.
    const PositionSet cover = coverOf(model, base);
    std::array<PositionSet, BoxSize> coverOutsideBand{};
    for (const int line : base.lines)
        for (int band = 0; band < BoxSize; ++band)
            if (line / BoxSize != band)
                coverOutsideBand[band] |= model.positions({base.area, line}, base.digit);

    for (int box = 0; box < GridSize; ++box) {
        const Cell corner = Cell::inBox(box, 0);
        const int band = Unit::through(corner, base.area).index / BoxSize;
        const int firstAcross = Unit::through(corner, crossing(base.area)).index;
        const PositionSet across{firstAcross, firstAcross + 1, firstAcross + 2};
        const PositionSet finless = (cover - across) | (across & coverOutsideBand[band]);
        if (finless.size() != base.size())
            continue;
        if (const CellSet targets = coveredHolders(model, base, finless) & Unit::box(box).cells(); !targets.empty())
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

/// The lines that hold the digit in one to `most` cells.
PositionSet shortLines(const CandidateModel& model, SUDOKU_AREA area, int digit, int most) {
    PositionSet lines;
    for (int line = 0; line < GridSize; ++line)
        if (const int count = model.positions({area, line}, digit).size(); count > 0 && count <= most)
            lines.insert(line);
    return lines;
}

/// Whether `a` comes before `b` in the lexicographic order of sets of one size: the lowest member in which they differ
/// belongs to `a`.
bool comesBefore(PositionSet a, PositionSet b) {
    const PositionSet differ = (a - b) | (b - a);
    return !differ.empty() && a.contains(differ.first());
}

/// Calls `visit` with each subset of `size` lines of `lines`, in lexicographic order, until it returns true.
template <class Visit>
bool forEachSubset(PositionSet lines, int size, Visit visit) {
    BoundedList<int, GridSize> members;
    for (const int line : lines)
        members.push_back(line);
    if (members.size() <= size)
        return members.size() == size && visit(lines);
    for (const PositionSet indices : CombinationSupport::C(members.size(), size)) {
        PositionSet subset;
        for (const int index : indices)
            subset.insert(members[index]);
        if (visit(subset))
            return true;
    }
    return false;
}

/// Offers `find` every base of that size and digit that spans at most `widest` crossing lines: by its lines in
/// lexicographic order, and as rows before columns.
std::optional<Fish> searchBases(const CandidateModel& model, int size, int digit, int widest, Finder find) {
    const auto firstFish = [&](SUDOKU_AREA area, auto isEarlyEnough) {
        std::optional<Fish> fish;
        forEachSubset(shortLines(model, area, digit, widest), size, [&](PositionSet lines) {
            if (!isEarlyEnough(lines))
                return true;
            if (const Base base{area, lines, digit}; coverOf(model, base).size() <= widest)
                fish = find(model, base);
            return fish.has_value();
        });
        return fish;
    };
    // Only the lines that a base can use are combined, rows and columns apart. Columns win with lines that come before
    // those of the first rows that work.
    const auto byRows = firstFish(Row, [](PositionSet) { return true; });
    const auto byColumns =
        firstFish(Column, [&](PositionSet lines) { return !byRows || comesBefore(lines, byRows->base.lines); });
    return byColumns ? byColumns : byRows;
}

std::optional<Fish> search(const CandidateModel& model, int finLines, Finder find) {
    for (int size = SmallestFish; size <= LargestFish; ++size)
        for (const int digit : DigitSet::all())
            if (const auto fish = searchBases(model, size, digit, size + finLines, find))
                return fish;
    return std::nullopt;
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
