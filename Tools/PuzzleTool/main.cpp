#include "Tools/PuzzleTool/Command.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) try {
    CLI::App app("Solves, grades and makes puzzles with the game's own code.", "puzzle-tool");
    app.require_subcommand(1);
    tilvaro::tool::Command::addAllTo(app);
    CLI11_PARSE(app, argc, argv);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "puzzle-tool: " << error.what() << '\n';
    return EXIT_FAILURE;
}
