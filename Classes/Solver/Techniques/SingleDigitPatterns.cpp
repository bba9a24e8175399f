#include "Solver/Techniques/SingleDigitPatterns.h"

namespace tilvaro {
namespace {

using enum SUDOKU_AREA;

/// Two conjugate lines that remove something. The cells are in the order of `PatternData`.
struct TwoStrings {
    std::array<Cell, 4> cells;
    int digit;
    CellSet targets;
};

std::optional<TwoStrings> findSkyscraper(const CandidateModel& model, Unit a, Unit b, int digit) {
    const PositionSet inA = model.positions(a, digit);
    const PositionSet inB = model.positions(b, digit);
    if (inA.size() != 2 || inB.size() != 2 || (inA & inB).size() != 1)
        return std::nullopt;

    const int base = (inA & inB).first();
    const int heightA = inA.without(base).first();
    const int heightB = inB.without(base).first();
    if ((heightA < base) != (heightB < base))
        return std::nullopt;

    Cell low = a.cell(heightA);
    Cell high = b.cell(heightB);
    if (heightB < heightA)
        std::swap(low, high);
    const CellSet targets = peersOf(low) & peersOf(high) & model.holders(digit);
    if (targets.empty())
        return std::nullopt;
    return TwoStrings{{low, a.cell(base), b.cell(base), high}, digit, targets};
}

/// The two ends of a conjugate line, if exactly one lies in `box`; that one comes first.
std::optional<std::pair<Cell, Cell>> stringFromBox(const CandidateModel& model, Unit line, int digit, Unit box) {
    const PositionSet positions = model.positions(line, digit);
    if (positions.size() != 2)
        return std::nullopt;
    const Cell first = line.cell(positions.first());
    const Cell last = line.cell(positions.last());
    if (box.contains(first) == box.contains(last))
        return std::nullopt;
    return box.contains(first) ? std::pair{first, last} : std::pair{last, first};
}

std::optional<TwoStrings> findKite(const CandidateModel& model, Cell crossingCell, int digit) {
    const Unit box = Unit::box(crossingCell.box());
    const auto row = stringFromBox(model, Unit::row(crossingCell.y), digit, box);
    const auto column = stringFromBox(model, Unit::column(crossingCell.x), digit, box);
    if (!row || !column || model.holds(crossingCell, digit))
        return std::nullopt;
    const Cell target{row->second.x, column->second.y};
    if (!model.holds(target, digit))
        return std::nullopt;

    std::array cells{row->first, column->first, row->second, column->second};
    if (column->first.y < row->first.x)
        std::swap(cells[0], cells[1]);
    if (cells[3].box() < cells[2].box())
        std::swap(cells[2], cells[3]);
    return TwoStrings{cells, digit, {target}};
}

// The two scans call `visit` with each pattern until it returns true. It may change the model as they go.

constexpr auto forEachSkyscraper = [](const CandidateModel& model, auto visit) {
    for (const int digit : DigitSet::all())
        for (int a = 0; a < GridSize; ++a)
            for (const SUDOKU_AREA lines : {Column, Row})
                for (int b = a + 1; b < GridSize && model.isConjugate({lines, a}, digit); ++b)
                    if (const auto pattern = findSkyscraper(model, {lines, a}, {lines, b}, digit);
                        pattern && visit(*pattern))
                        return;
};

constexpr auto forEachKite = [](const CandidateModel& model, auto visit) {
    for (const int digit : DigitSet::all())
        for (int y = 0; y < GridSize; ++y)
            for (int x = 0; x < GridSize && model.isConjugate(Unit::row(y), digit); ++x)
                if (const auto pattern = findKite(model, {x, y}, digit); pattern && visit(*pattern))
                    return;
};

bool applyAll(CandidateModel& model, auto forEach, SudokuSkillType skill, _solve_solution_data_* stats) {
    bool removed = false;
    forEach(model, [&](const TwoStrings& pattern) {
        model.removeFromAll(pattern.targets, pattern.digit);
        countStep(stats, skill);
        removed = true;
        return false;
    });
    return removed;
}

std::optional<PatternData> detectFirst(const CandidateGrid& candidates, auto forEach) {
    std::optional<PatternData> found;
    forEach(CandidateModel(candidates), [&](const TwoStrings& pattern) {
        PatternData& record = found.emplace(PatternData{.digit = pattern.digit});
        storeCells(record.cellX, record.cellY, pattern.cells);
        return true;
    });
    return found;
}

/// Were the target true, the pivot would be too, and between them they would empty the box.
std::optional<_empty_rectangle_data_> findEmptyRectangle(const CandidateModel& model, Unit line, Cell pivot,
                                                         int digit) {
    const Cell farEnd = model.conjugateOf(pivot, line, digit);
    if (farEnd.box() == pivot.box())
        return std::nullopt;
    const Unit cross = Unit::through(pivot, crossing(line.area));
    for (const int position : model.positions(cross, digit)) {
        const Unit box = Unit::box(cross.cell(position).box());
        if (box.contains(pivot))
            continue;
        const auto boxLine = sharedUnit((model.holders(digit) & box.cells()) - cross.cells(), line.area);
        if (!boxLine)
            continue;
        if (const Cell target = boxLine->cell(line.positionOf(farEnd)); model.holds(target, digit)) {
            _empty_rectangle_data_ record{.box = box.index, .digit = digit};
            storeCells(record.cellX, record.cellY, {farEnd, pivot, target});
            return record;
        }
    }
    return std::nullopt;
}

std::optional<_empty_rectangle_data_> findEmptyRectangle(const CandidateModel& model) {
    for (const int digit : DigitSet::all())
        for (const Unit line : UnitsRowFirst)
            if (line.area != Box && model.isConjugate(line, digit))
                for (const int end : model.positions(line, digit))
                    if (const auto found = findEmptyRectangle(model, line, line.cell(end), digit))
                        return found;
    return std::nullopt;
}

Cell targetOf(const _empty_rectangle_data_& record) {
    return {record.cellX.back(), record.cellY.back()};
}

} // namespace

bool SingleDigitPatterns::skyscraper(CandidateModel& model, _solve_solution_data_* stats) {
    return applyAll(model, forEachSkyscraper, SudokuSkillType::Skyscraper, stats);
}

bool SingleDigitPatterns::kite(CandidateModel& model, _solve_solution_data_* stats) {
    return applyAll(model, forEachKite, SudokuSkillType::Kite, stats);
}

std::optional<PatternData> SingleDigitPatterns::removeCandidatesBySkyscraper(const CandidateGrid& candidates) {
    return detectFirst(candidates, forEachSkyscraper);
}

std::optional<PatternData> SingleDigitPatterns::removeCandidatesByKite(const CandidateGrid& candidates) {
    return detectFirst(candidates, forEachKite);
}

bool SingleDigitPatterns::emptyRectangle(CandidateModel& model, _solve_solution_data_* stats,
                                         _empty_rectangle_data_* record) {
    const auto found = findEmptyRectangle(model);
    if (!found)
        return false;
    model.remove(targetOf(*found), found->digit);
    countStep(stats, SudokuSkillType::EmptyRectangle);
    if (record != nullptr)
        *record = *found;
    return true;
}

std::optional<Candidate> SingleDigitPatterns::removeCandidatesByEmptyRectangle(CandidateGrid& candidates) {
    CandidateModel model(candidates);
    _empty_rectangle_data_ record;
    if (!emptyRectangle(model, nullptr, &record))
        return std::nullopt;
    candidates = model.toCandidateGrid();
    return Candidate{targetOf(record), record.digit};
}

} // namespace tilvaro
