/*
 * Builds the command line from the registered subcommands, requires exactly one and runs it.
 */
#include "Tools/PuzzleTool/Command.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) try {
    CLI::App app("Solves, grades and makes puzzles with the game's own code.", "puzzle-tool");
    app.require_subcommand(1);
    app.footer("A puzzle is a line of 81 characters, each a digit, or '0' or '.' for an empty cell. Every subcommand "
               "reads and prints a grid in one order: column by column from the left, each column from the bottom "
               "up. So the first nine are the left column, its bottom cell first, and the screen's top row is the "
               "9th, 18th, ... 81st.");
    tilvaro::tool::Command::addAllTo(app);
    // The chosen subcommand runs inside this macro, through its callback. The macro itself handles
    // command-line errors and returns their exit code; other exceptions reach the handler below.
    CLI11_PARSE(app, argc, argv);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "puzzle-tool: " << error.what() << '\n';
    return EXIT_FAILURE;
}
