/*
 * Makes and solves puzzles whose empty cells may carry an odd or even mark. A complete grid is
 * dug, marks are drawn from its digits into _marks, and only then is uniqueness tested, because
 * the search turns those marks into candidate sets. _marks therefore belongs to the last attempt.
 * The odd-even class searches under both meanings of the marks and adds up their answers.
 */
#include "Generator/Variants/ParityCover.h"

#include "Generator/Search/Digging.h"

#include <algorithm>

namespace tilvaro {

namespace {

constexpr DigitSet OddDigits{1, 3, 5, 7, 9};
constexpr DigitSet EvenDigits = ~OddDigits;
constexpr int HolesPerMark = 4;
constexpr int SampleHoles = 30;
constexpr int MinimalHolesOneKind = 62;
constexpr int MinimalHolesTwoKinds = 61;

// The two mark values add up to 3, so 3 - 1 gives 2 and 3 - 2 gives 1. Zero must be skipped, or
// unmarked cells would become 3.
Cells withKindsExchanged(Cells marks) {
    for (int& mark : marks)
        if (mark != 0)
            mark = ParityCover::OddMark + ParityCover::EvenMark - mark;
    return marks;
}

} // namespace

ParityCover::ParityCover(DigitSet markable, int minimalHoles, const StopFlag& stop)
    : ClueCover(stop), _marks(CellCount), _markable(markable), _minimalHoles(minimalHoles) {}

void ParityCover::generateCell(CellView puzzle, CellView answer, int holes) {
    std::ranges::fill(_marks, 0);
    int quota = holes / HolesPerMark;
    // Part of the quota stays unused when too few empty cells hold a markable digit. With 30 holes
    // the quota is 30 / 4 = 7.
    for (const int cell : randomOrder(CellCount)) {
        if (quota > 0 && puzzle[cell] == 0 && _markable.contains(answer[cell])) {
            _marks[cell] = markFor(answer[cell]);
            --quota;
        }
    }
}

void ParityCover::randomCell(CellView grid) {
    Cells puzzle(grid.begin(), grid.end());
    makeSudokuIncomplete(puzzle, SampleHoles);
    generateCell(puzzle, grid, SampleHoles);
}

std::optional<GeneratedPuzzle> ParityCover::generateIncompleteSudoku(int holes) {
    if (holes < 0)
        return generateMinimal();
    while (std::optional<GeneratedPuzzle> made = digAndMark(holes))
        if (isSudokuOnlyOneAnswer(made->puzzle))
            return made;
    return std::nullopt;
}

std::optional<GeneratedPuzzle> ParityCover::digAndMark(int holes) {
    const std::optional<Cells> answer = generateCompleteSudoku();
    if (!answer)
        return std::nullopt;
    GeneratedPuzzle made{*answer, *answer};
    makeSudokuIncomplete(made.puzzle, holes);
    generateCell(made.puzzle, made.answer, holes);
    return made;
}

/// So many random holes leave one answer about once in a million tries. Only the marked ones are kept therefore, and
/// thinning finds the others.
std::optional<GeneratedPuzzle> ParityCover::generateMinimal() {
    while (std::optional<GeneratedPuzzle> made = digAndMark(_minimalHoles)) {
        // Refills every unmarked hole, so at most 62 / 4 = 15 cells are empty when thinning
        // starts.
        for (int cell = 0; cell < CellCount; ++cell)
            made->puzzle[cell] = _marks[cell] == 0 ? made->answer[cell] : 0;
        if (!isSudokuOnlyOneAnswer(made->puzzle))
            continue;
        thin(made->puzzle, randomOrder(CellCount));
        // A thinned puzzle with too few holes is dropped and a new grid drawn; 62 holes mean at
        // most 19 givens.
        if (!isStopped() && CellCount - countGivens(made->puzzle) >= _minimalHoles)
            return made;
    }
    return std::nullopt;
}

GridCover::Found ParityCover::searchWith(CellView marks, CellView puzzle, const Query& query) {
    // Sets unmarked cells too, since candidates from an earlier reading would otherwise remain.
    for (int cell = 0; cell < CellCount; ++cell)
        setCandidates(cell, marks[cell] == OddMark    ? OddDigits
                            : marks[cell] == EvenMark ? EvenDigits
                                                      : DigitSet::all());
    return ClueCover::search(puzzle, query);
}

SudokuOdd::DLX::DLX(const StopFlag& stop) : ParityCover(OddDigits, MinimalHolesOneKind, stop) {}

SudokuEven::DLX::DLX(const StopFlag& stop) : ParityCover(EvenDigits, MinimalHolesOneKind, stop) {}

namespace SudokuOddEven {

DLX::DLX(const StopFlag& stop) : ParityCover(DigitSet::all(), MinimalHolesTwoKinds, stop) {}

int DLX::getAnswerCount(CellView puzzle, CellView marks) {
    return searchWith(marks, puzzle, {}).solutions;
}

void DLX::generateCell(CellView puzzle, CellView answer, int holes) {
    ParityCover::generateCell(puzzle, answer, holes);
    // The count is taken again before each cell, so one added mark ends the loop for its kind. The
    // total may exceed the quota, and without a fitting hole the kind stays absent.
    for (const int kind : {OddMark, EvenMark})
        for (int cell = 0; cell < CellCount && std::ranges::count(_marks, kind) == 0; ++cell)
            if (puzzle[cell] == 0 && markFor(answer[cell]) == kind)
                _marks[cell] = kind;
}

std::optional<GeneratedPuzzle> DLX::generateIncompleteSudoku(int holes) {
    std::optional<GeneratedPuzzle> made = ParityCover::generateIncompleteSudoku(holes);
    if (randomBelow(2) == 1)
        _marks = withKindsExchanged(_marks);
    return made;
}

GridCover::Found DLX::search(CellView puzzle, const Query& query) {
    Found found = searchWith(_marks, puzzle, query);
    const Cells exchanged = withKindsExchanged(_marks);
    // Without marks both readings are the same, and a second search would count each answer twice.
    // With a mark no grid fits both, as the marked cell would have to be odd and even.
    if (found.solutions >= query.solutions || found.cutShort || exchanged == _marks)
        return found;

    Query rest = query;
    // With a limit of 2 and one answer found, the second reading looks for only one more.
    rest.solutions -= found.solutions;
    Found other = searchWith(exchanged, puzzle, rest);
    if (other.solutions == 0)
        other.last = std::move(found.last);
    other.solutions += found.solutions;
    return other;
}

} // namespace SudokuOddEven

} // namespace tilvaro
