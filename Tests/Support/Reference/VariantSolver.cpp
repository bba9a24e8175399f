/*
 * Finds up to two answers of a variant puzzle by narrowing the digits left to each cell and
 * guessing where that stalls. `boardOf` turns the puzzle into a Board of three kinds of rule:
 * groups without repeats, relations between two cells, and cages with a sum. `propagate` applies
 * them until nothing changes, and `search` branches on the cell with the fewest digits left. The
 * rules have to be on the board before `solve`, which works on copies of the starting domains and
 * appends to the caller's list.
 */
#include "Tests/Support/Reference/VariantSolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <functional>
#include <map>
#include <string_view>

namespace tilvaro::reference {

namespace {

using Digits = unsigned; ///< bit d for the digit d
using Domains = std::vector<Digits>;
using Group = std::vector<int>;

constexpr Digits AnyDigit = 0b11'1111'1110;
constexpr Digits OddDigits = 0b10'1010'1010;
constexpr Digits EvenDigits = AnyDigit & ~OddDigits;

/// By the digits left to `from`: those that they leave to `to`.
struct Link {
    int from = 0;
    int to = 0;
    std::array<Digits, 10> allowed{};
};

// A group with a fixed sum. `combinations` lists the digit sets of the right size and sum: two
// cells with sum 4 have only {1, 3}, the mask 0b1010.
struct Cage {
    Group cells;
    std::vector<Digits> combinations;
};

int digitSum(Digits digits) {
    int sum = 0;
    for (int digit = 1; digit <= 9; ++digit)
        sum += (digits >> digit & 1) != 0 ? digit : 0;
    return sum;
}

class Board {
public:
    explicit Board(const std::vector<int>& puzzle) : _puzzle(puzzle) {
        // Zero, negative and other values that are no digit leave the cell open to all nine.
        for (const int value : puzzle)
            _start.push_back(value > 0 && value <= 9 ? 1U << value : AnyDigit);
        // Places count as cells only once a group contains them. The others are passed over by the
        // search and keep the puzzle's value in the answer.
        _isCell.resize(puzzle.size());
    }

    void restrict(int cell, Digits digits) { _start[cell] &= digits; }

    /// No digit twice.
    void addGroup(const Group& cells) {
        _groups.push_back(cells);
        for (const int cell : cells)
            _isCell[cell] = true;
    }

    // Tabulates the rule in both directions, so that a change in either cell narrows the other.
    // `holds` is called only here and not kept, so it may refer to the caller's locals.
    void addRelation(int a, int b, const std::function<bool(int, int)>& holds) {
        Link forward{a, b};
        Link backward{b, a};
        for (int first = 1; first <= 9; ++first) {
            for (int second = 1; second <= 9; ++second) {
                if (holds(first, second)) {
                    forward.allowed[first] |= 1U << second;
                    backward.allowed[second] |= 1U << first;
                }
            }
        }
        _links.insert(_links.end(), {forward, backward});
    }

    void addCage(const Group& cells, int sum) {
        addGroup(cells);
        Cage& cage = _cages.emplace_back(Cage{cells, {}});
        // Steps of 2 keep bit 0 clear, as there is no digit 0.
        for (Digits digits = 0; digits <= AnyDigit; digits += 2)
            if (std::popcount(digits) == std::ssize(cells) && digitSum(digits) == sum)
                cage.combinations.push_back(digits);
    }

    void solve(std::vector<std::vector<int>>& answers) const { search(_start, answers); }

    const std::vector<Group>& groups() const { return _groups; }

private:
    // Strikes out the digits already placed in the group and settles digits with a single place
    // left. Returns false if two cells are fixed to one digit or the group has too few digits for
    // its cells.
    static bool narrow(const Group& group, Domains& domains) {
        Digits placed = 0;
        Digits once = 0;
        Digits twice = 0;
        for (const int cell : group) {
            if (std::has_single_bit(domains[cell])) {
                if ((placed & domains[cell]) != 0)
                    return false;
                placed |= domains[cell];
            }
            twice |= once & domains[cell];
            once |= domains[cell];
        }
        // Only a group of nine must hold all the digits. A shorter one may do without a digit, so
        // a single place left for it proves nothing.
        const Digits onePlace = group.size() == 9 ? once & ~twice : 0;
        for (const int cell : group)
            if (Digits& digits = domains[cell]; !std::has_single_bit(digits))
                digits &= (digits & onePlace) != 0 ? onePlace : ~placed;
        // Cells that differ need at least as many digits between them as there are cells: three
        // cells left with only 4 and 7 cannot be filled.
        return std::popcount(once) >= std::ssize(group);
    }

    // Keeps in `to` the digits that go with at least one digit of `from`. Under "must differ",
    // `from` narrowed to 4 removes 4, while {4, 5} removes nothing.
    static void narrow(const Link& link, Domains& domains) {
        Digits allowed = 0;
        for (Digits rest = domains[link.from]; rest != 0; rest &= rest - 1)
            allowed |= link.allowed[std::countr_zero(rest)];
        domains[link.to] &= allowed;
    }

    // A combination survives if its digits all still occur in the cage and no cell is without one
    // of them; cells then keep the digits of the survivors. Once the cells are fixed to different
    // digits, only their exact set can pass, which settles the sum.
    static void narrow(const Cage& cage, Domains& domains) {
        Digits present = 0;
        for (const int cell : cage.cells)
            present |= domains[cell];
        Digits allowed = 0;
        for (const Digits digits : cage.combinations)
            if ((digits & ~present) == 0 && std::ranges::all_of(cage.cells, [&](int c) { return domains[c] & digits; }))
                allowed |= digits;
        for (const int cell : cage.cells)
            domains[cell] &= allowed;
    }

    // Domains only ever lose digits, so the rounds come to an end. The last round changes nothing
    // and so tests the rules against the final domains: if each cell is down to one digit there,
    // the answer is valid.
    bool propagate(Domains& domains) const {
        for (Domains before; before != domains;) {
            before = domains;
            if (!std::ranges::all_of(_groups, [&](const Group& group) { return narrow(group, domains); }))
                return false;
            for (const Link& link : _links)
                narrow(link, domains);
            for (const Cage& cage : _cages)
                narrow(cage, domains);
            if (std::ranges::count(domains, 0) > 0)
                return false;
        }
        return true;
    }

    void search(Domains domains, std::vector<std::vector<int>>& answers) const {
        // The list is shared by all branches, so the second answer ends the whole search.
        if (answers.size() >= 2 || !propagate(domains))
            return;
        int open = -1;
        std::vector<int> answer = _puzzle;
        for (int cell = 0; cell < std::ssize(domains); ++cell) {
            if (!_isCell[cell])
                continue;
            // For a cell with several digits this is merely the lowest. It does no harm, since the
            // answer is used only if no cell is open.
            answer[cell] = std::countr_zero(domains[cell]);
            const int choices = std::popcount(domains[cell]);
            if (choices > 1 && (open < 0 || choices < std::popcount(domains[open])))
                open = cell;
        }
        if (open < 0) {
            answers.push_back(answer);
            return;
        }
        // `search` takes its domains by value, so the next guess starts again from the narrowed
        // state of this level.
        for (Digits rest = domains[open]; rest != 0; rest &= rest - 1) {
            domains[open] = 1U << std::countr_zero(rest);
            search(domains, answers);
        }
    }

    std::vector<int> _puzzle;
    Domains _start;
    std::vector<bool> _isCell;
    std::vector<Group> _groups;
    std::vector<Link> _links;
    std::vector<Cage> _cages;
};

/// Says of a cell (x, y) which group it is in, or -1 for none.
using Labeller = std::function<int(int x, int y)>;

// Gathers the cells by their label and leaves out negative labels. Cells are numbered column by
// column: on a side of 12, (2, 5) is cell 29, counted on from `firstCell`.
std::map<int, Group> groupsBy(const Labeller& label, int side = 9, int firstCell = 0) {
    std::map<int, Group> groups;
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            if (label(x, y) >= 0)
                groups[label(x, y)].push_back(firstCell + side * x + y);
    return groups;
}

void addGroups(Board& board, const Labeller& label, int side = 9, int firstCell = 0) {
    for (const auto& [number, group] : groupsBy(label, side, firstCell))
        board.addGroup(group);
}

/// The board seen from the front, with a digit for each region.
void addPicture(Board& board, std::string_view picture) {
    // Nine characters and a space make a row, and the top row comes first: (3, 8) is character 3
    // and (0, 0) character 80. A dot gives a negative label, so it belongs to no region.
    addGroups(board, [&](int x, int y) { return picture[10 * (8 - y) + x] - '0'; });
}

void addExtraRegions(Board& board, SudokuType type) {
    const auto addWhere = [&](auto inside) { addGroups(board, [&](int x, int y) { return inside(x, y) ? 0 : -1; }); };
    if (type == SudokuType::X || type == SudokuType::Percent)
        addWhere([](int x, int y) { return x == y; });
    if (type == SudokuType::X)
        addWhere([](int x, int y) { return x + y == 8; });
    // This picture has the upper left and the lower right window. Window adds the other two below,
    // Percent has its one diagonal instead.
    if (type == SudokuType::Window || type == SudokuType::Percent)
        addPicture(board, "......... .111..... .111..... .111..... ......... .....222. .....222. .....222. .........");
    if (type == SudokuType::Window)
        addPicture(board, "......... .....111. .....111. .....111. ......... .222..... .222..... .222..... .........");
    if (type == SudokuType::Pyramid)
        addPicture(board, "...33333. 2...333.. 22...3... 222.....4 22.....44 2.....444 ...1...44 ..111...4 .11111...");
    if (type == SudokuType::XBend) {
        // Four bent lines of nine cells that meet in the middle. This one rises from (0, 0) to (4,
        // 4) and falls to (8, 0).
        addWhere([](int x, int y) { return y == std::min(x, 8 - x); });
        addWhere([](int x, int y) { return y == std::max(x, 8 - x); });
        addWhere([](int x, int y) { return x == std::min(y, 8 - y); });
        addWhere([](int x, int y) { return x == std::max(y, 8 - y); });
    }
}

void addLinesAndBoxes(Board& board, const VariantPuzzle& given) {
    const int side = given.type == SudokuType::WindMill ? 12 : 9;
    // Overlapping grids follow one another in the puzzle, 81 values each, and get their lines and
    // boxes separately.
    for (int first = 0; first < std::ssize(given.puzzle); first += side * side) {
        const auto add = [&](const Labeller& label) {
            const auto onBoard = [&](int x, int y) {
                // Two things take a place off the board: a negative value in the puzzle or, for
                // Sudoku8, a mark in `extra`.
                const bool masked = given.type == SudokuType::Sudoku8 && given.extra[9 * x + y] != 0;
                return masked || given.puzzle[first + side * x + y] < 0 ? -1 : label(x, y);
            };
            addGroups(board, onBoard, side, first);
        };
        add([](int x, int /*y*/) { return x; });
        add([](int /*x*/, int y) { return y; });
        // The factor 4 makes room for the four boxes in a column of the wide board. With 3, the
        // boxes at (0, 3) and (1, 0) would both be number 3 and merge.
        add([&](int x, int y) {
            return given.type == SudokuType::Jigsaw ? given.extra[9 * x + y] : x / 3 * 4 + y / 3;
        });
    }
}

// Ties together the copies of a cell that lies in several grids. In Multi2 the second grid starts
// at (3, 3), so its first cell, 81, must equal cell 30 of the first grid. Types without a layout
// are left alone.
void joinGrids(Board& board, SudokuType type) {
    using Origins = std::vector<std::pair<int, int>>;
    static const std::map<SudokuType, Origins> layouts{
        {SudokuType::Multi2, {{0, 0}, {3, 3}}},
        {SudokuType::Multi2Layout1, {{0, 0}, {6, 6}}},
        {SudokuType::Multi2Layout2, {{0, 0}, {3, 6}}},
        {SudokuType::Multi2Layout3, {{0, 0}, {0, 6}}},
        {SudokuType::Multi2Layout4, {{0, 0}, {0, 3}}},
        {SudokuType::Multi3, {{0, 0}, {3, 3}, {6, 6}}},
        {SudokuType::Multi4, {{0, 3}, {6, 0}, {3, 9}, {9, 6}}},
        {SudokuType::Multi5, {{0, 0}, {12, 0}, {6, 6}, {0, 12}, {12, 12}}},
    };
    if (!layouts.contains(type))
        return;
    std::map<std::pair<int, int>, int> firstAt;
    int cell = 0;
    // `cell` runs on from grid to grid, so the origins must stand in the order of the grids in the
    // puzzle.
    for (const auto& [left, bottom] : layouts.at(type))
        for (int place = 0; place < 81; ++place, ++cell)
            if (const auto [first, isNew] = firstAt.try_emplace({left + place / 9, bottom + place % 9}, cell); !isNew)
                board.addRelation(first->second, cell, std::equal_to());
}

// Expects a < b. Touching cells then differ by one step up or one to the right, which the lookup
// of the inequality signs relies on.
void addPairRule(Board& board, const VariantPuzzle& given, int a, int b) {
    const int dx = b / 9 - a / 9;
    const int dy = b % 9 - a % 9;
    const bool touch = std::abs(dx) + std::abs(dy) == 1;
    const auto consecutive = [](int first, int second) { return std::abs(first - second) == 1; };
    if (given.type == SudokuType::AntiKnight && std::abs(dx * dy) == 2)
        board.addRelation(a, b, std::not_equal_to());
    if (given.type == SudokuType::NonConsecutive && touch)
        board.addRelation(a, b, [&](int first, int second) { return first != second && !consecutive(first, second); });
    // A missing bar is a rule as well: between 4 and 7 in the answer there is none, so these two
    // cells may not hold neighbouring digits.
    if (given.type == SudokuType::Consecutive && touch) {
        const bool bar = consecutive(given.answer[a], given.answer[b]);
        board.addRelation(a, b, [&](int first, int second) { return consecutive(first, second) == bar; });
    }
    if (given.type == SudokuType::Inequality && touch) {
        // Of a cell's four relations, the first looks up and the last to the right.
        if (const int sign = given.extra[4 * a + (dy == 1 ? 0 : 3)]; sign != 0)
            board.addRelation(a, b, [&](int first, int second) { return (first - second) * sign > 0; });
    }
}

// The sums come from the answer, so it must be filled in. Cells with a negative number in `extra`
// are in no cage.
void addCages(Board& board, const VariantPuzzle& given) {
    for (const auto& [number, cells] : groupsBy([&](int x, int y) { return given.extra[9 * x + y]; })) {
        int sum = 0;
        for (const int cell : cells)
            sum += given.answer[cell];
        board.addCage(cells, sum);
    }
}

// With the top bit set, the value must equal the digit's figure; without it, its bits need only be
// part of the figure. Zero therefore allows all nine digits.
Digits digitsOfFigure(int bits) {
    constexpr std::array Figures{0xFD, 0xE0, 0xB7, 0xE7, 0xEA, 0xCF, 0xDF, 0xE1, 0xFF, 0xEF};
    const bool whole = (bits & 0x80) != 0;
    Digits digits = 0;
    for (int digit = 1; digit <= 9; ++digit)
        if (whole ? Figures[digit] == bits : (bits & ~Figures[digit]) == 0)
            digits |= 1U << digit;
    return digits;
}

/// `oddMark` is the value of the marks on odd cells.
Board boardOf(const VariantPuzzle& given, int oddMark) {
    const SudokuType type = given.type;
    // An LED puzzle holds figures rather than digits. Read as digits they would fix cells wrongly,
    // so the board starts blank and is restricted below.
    Board board(type == SudokuType::LED ? std::vector<int>(81) : given.puzzle);
    addLinesAndBoxes(board, given);
    addExtraRegions(board, type);
    joinGrids(board, type);
    if (type == SudokuType::Killer)
        addCages(board, given);

    const bool hasMarks = type == SudokuType::Odd || type == SudokuType::Even || type == SudokuType::OddEven;
    for (int cell = 0; cell < 81; ++cell) {
        if (type == SudokuType::LED)
            board.restrict(cell, digitsOfFigure(given.puzzle[cell]));
        // Marks other than `oddMark` stand for even cells, so passing 2 instead of 1 swaps the two
        // readings.
        if (hasMarks && given.extra[cell] != 0)
            board.restrict(cell, given.extra[cell] == oddMark ? OddDigits : EvenDigits);
        // Going only upwards visits each pair once, which suffices because a relation works both
        // ways.
        for (int other = cell + 1; other < 81; ++other)
            addPairRule(board, given, cell, other);
    }
    return board;
}

} // namespace

std::vector<std::vector<int>> findAnswers(const VariantPuzzle& given) {
    std::vector<std::vector<int>> answers;
    // Both readings add to one list, so the limit of two answers holds for them together.
    boardOf(given, 1).solve(answers);
    // The player is not told which of the two kinds of mark is the odd one.
    if (given.type == SudokuType::OddEven)
        boardOf(given, 2).solve(answers);
    return answers;
}

std::vector<std::vector<int>> findAnswers(const VariantPuzzle& given, const std::vector<std::vector<int>>& regions) {
    // Further regions become ordinary groups: nine cells must then hold all the digits, fewer need
    // only differ.
    Board board = boardOf(given, 1);
    for (const Group& region : regions)
        board.addGroup(region);
    std::vector<std::vector<int>> answers;
    board.solve(answers);
    return answers;
}

std::vector<std::vector<int>> groupsOf(const VariantPuzzle& given) {
    return boardOf(given, 1).groups();
}

} // namespace tilvaro::reference
