#pragma once

#include "Core/Grid/Grid.h"

#include <functional>

namespace CLI {
class App;
}

namespace tilvaro::tool {

/// A subcommand. Each has a source file of its own that defines one of these, so that `main` need not know them:
///
///     const Command logicCommand("logic", "Solve puzzles", [](CLI::App& command) { command.callback(...); });
///
/// A subcommand fails by throwing: `main` prints the message to standard error and exits with 1.
class Command {
public:
    using Setup = std::function<void(CLI::App& command)>;

    Command(const char* name, const char* description, Setup setup);

    /// Adds every subcommand, in alphabetical order.
    static void addAllTo(CLI::App& app);
};

/// Calls `handle` with each puzzle on standard input: one a line, 81 characters in buffer order, '0' or '.' for an
/// empty cell. Blank lines are skipped; any other line throws an error that names it.
void forEachPuzzle(const std::function<void(const Grid& puzzle)>& handle);

} // namespace tilvaro::tool
