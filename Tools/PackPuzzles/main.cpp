// Builds the two puzzle packs from their lists, and refuses any puzzle that has not exactly one answer.

#include "Generator/Packs/CollectionRecord.h"
#include "Generator/Packs/HardestPuzzle.h"
#include "Generator/Packs/Sudoku17Pack.h"
#include "Generator/Search/BandSearch.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>
#include <random>
#include <set>
#include <stdexcept>

namespace {

using namespace tilvaro;
namespace fs = std::filesystem;

// Throws rather than skips, so a single bad puzzle stops the whole run.
void check(const Grid& puzzle) {
    if (BandSearch().count(toCells(puzzle)) != 1)
        throw std::runtime_error(toString(puzzle) + " has not exactly one answer");
}

// No line is passed over: one that does not parse ends the run. A file that cannot be opened gives
// no lines and so ends in the error for an empty list. Callers can count on at least one puzzle.
std::vector<Grid> readList(const fs::path& path) {
    std::ifstream list(path);
    std::vector<Grid> puzzles;
    for (std::string line; std::getline(list, line);) {
        const std::optional<Grid> puzzle = parseGrid(line);
        if (!puzzle)
            throw std::runtime_error(path.string() + ": not a puzzle: " + line);
        check(*puzzle);
        puzzles.push_back(*puzzle);
    }
    if (puzzles.empty())
        throw std::runtime_error(path.string() + " holds no puzzle");
    return puzzles;
}

void writePack(const fs::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary);
    std::ranges::copy(bytes, std::ostreambuf_iterator(file));
    // Closing flushes the last buffered bytes, so the state is tested only afterwards. The test
    // also catches a file that never opened.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

/// Draws forms of a puzzle that look different and solve alike. The draws are the same in every build and on every
/// platform, so that a level stays the same puzzle.
class Disguiser {
public:
    // The order of these draws is part of the result: adding, dropping or swapping one changes the
    // disguised levels.
    Grid disguise(const Grid& puzzle) {
        const Lines columns = shuffledLines();
        const Lines rows = shuffledLines();
        const Lines labels = shuffled<GridSize>();
        const bool transposed = _random() % 2 == 0;
        Grid form{};
        for (const Cell cell : AllCells) {
            // With columns[0] = 4, column 0 of the form comes from column 4 of the puzzle. With
            // labels[4] = 7, each 5 becomes an 8, while an empty cell stays 0.
            const int digit = puzzle[columns[cell.x]][rows[cell.y]];
            at(form, transposed ? Cell{cell.y, cell.x} : cell) = digit > 0 ? labels[digit - 1] + 1 : 0;
        }
        return form;
    }

private:
    using Lines = std::array<int, GridSize>;

    template <size_t Size>
    std::array<int, Size> shuffled() {
        std::array<int, Size> order{};
        std::iota(order.begin(), order.end(), 0);
        // Swaps each place with one at or before it. This is written out because the standard
        // leaves the results of std::shuffle and its distributions to each library.
        for (size_t i = 1; i < Size; ++i)
            std::swap(order[i], order[_random() % (i + 1)]);
        return order;
    }

    /// Lines stay with their band.
    Lines shuffledLines() {
        Lines lines{};
        size_t next = 0;
        for (const int band : shuffled<BoxSize>())
            for (const int line : shuffled<BoxSize>())
                lines[next++] = BoxSize * band + line;
        return lines;
    }

    // Keeps its default seed, and the standard fixes the numbers that follow from it.
    std::mt19937 _random;
};

/// The listed puzzles come first; forms of them, taken in turn, fill the remaining levels.
Bytes sudoku17Pack(const fs::path& lists) {
    const std::vector<Grid> listed = readList(lists / "17-givens.txt");
    std::vector<Grid> levels;
    std::set<std::string> seen;
    Disguiser disguiser;
    // With 100 listed puzzles, turn 100 disguises the first and turn 205 the sixth. A repeated
    // puzzle adds no level but uses up its turn, so the loop may run for more turns than there are
    // levels. Lengthening the list shifts the draws and changes the levels after it.
    for (size_t turn = 0; levels.size() < Sudoku17Pack::Levels; ++turn) {
        const Grid puzzle = turn < listed.size() ? listed[turn] : disguiser.disguise(listed[turn % listed.size()]);
        check(puzzle);
        if (seen.insert(toString(puzzle)).second)
            levels.push_back(puzzle);
    }
    const std::optional<Bytes> pack = Sudoku17Pack::encode(levels);
    if (!pack)
        throw std::runtime_error("17-givens.txt holds a puzzle with another number of givens");
    return *pack;
}

// Joins the packed cells of all the puzzles into one record under `name` and appends it, so the
// order of the calls is the order in the pack.
void addCollection(Bytes& pack, const std::string& name, const std::vector<Grid>& puzzles) {
    ByteWriter digits;
    for (const Grid& puzzle : puzzles)
        digits.putBytes(packValues<std::uint8_t>(toCells(puzzle)));
    const std::optional<CollectionRecord> record = CollectionRecord::make(name, digits.take());
    if (!record)
        throw std::runtime_error("cannot pack " + name);
    record->appendTo(pack);
}

Bytes collectionPack(const fs::path& lists) {
    // This puzzle is built in and does not pass through `readList`, which checks the others.
    check(HardestPuzzle);
    Bytes pack;
    addCollection(pack, "sudoku_collection_hardest", {HardestPuzzle});
    addCollection(pack, "sudoku_collection_easy", readList(lists / "entry-level.txt"));
    addCollection(pack, "sudoku_collection_lock_candidates", readList(lists / "locked-candidates.txt"));
    return pack;
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<fs::path> arguments(argv + 1, argv + argc);
    if (arguments.size() != 2)
        throw std::runtime_error("usage: pack-puzzles <folder of lists> <asset folder>");
    fs::create_directories(arguments[1]);
    // The pack is complete before `writePack` opens the file, so a bad list leaves an existing
    // pack as it was. If the second pack fails, the first has already been written.
    writePack(arguments[1] / Sudoku17Pack::FileName, sudoku17Pack(arguments[0]));
    writePack(arguments[1] / CollectionPackName, collectionPack(arguments[0]));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // Errors from the lists, the packing and the file system all end here, as one line and a
    // failing exit status.
    std::cerr << "pack-puzzles: " << error.what() << '\n';
    return EXIT_FAILURE;
}
