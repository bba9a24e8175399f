/*
 * Holds the table of subcommands and the reader of puzzles that they share. Global `Command`
 * objects enter themselves in the table by name, and `addAllTo` later turns the entries into CLI
 * subcommands.
 */
#include "Tools/PuzzleTool/Command.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

namespace tilvaro::tool {
namespace {

struct Entry {
    std::string description;
    Command::Setup setup;
};

// A local static is built on first use, so a `Command` in another source file can register
// whatever the order in which the files' globals are initialised.
std::map<std::string, Entry>& commands() {
    static std::map<std::string, Entry> byName;
    return byName;
}

std::string whatIsWrongWith(const std::string& line) {
    if (line.size() != CellCount)
        return "a puzzle has 81 characters, but this has " + std::to_string(line.size());
    return "a puzzle holds only the digits 0-9 and '.'";
}

} // namespace

Command::Command(const char* name, const char* description, Setup setup) {
    commands()[name] = {description, std::move(setup)};
}

void Command::addAllTo(CLI::App& app) {
    for (const auto& [name, entry] : commands())
        entry.setup(*app.add_subcommand(name, entry.description));
}

void forEachPuzzle(const std::function<void(const Grid& puzzle)>& handle) {
    std::string line;
    // Blank lines count too, so the number in an error matches the input.
    for (int number = 1; std::getline(std::cin, line); ++number) {
        // For a line of blanks only, the search gives `npos`, and `npos + 1` wraps to 0, so the
        // whole line is erased.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty())
            continue;
        const std::optional<Grid> puzzle = parseGrid(line);
        if (!puzzle)
            throw std::runtime_error("line " + std::to_string(number) + ": " + whatIsWrongWith(line));
        handle(*puzzle);
    }
}

} // namespace tilvaro::tool
