/*
 * Keeps one process-wide switch, atomic so that threads may set and read it at once; `debugLine`
 * obeys it, while `printCells` writes regardless and leaves the check to its callers.
 */
#include "Generator/Search/DebugOutput.h"

#include <atomic>
#include <iostream>

namespace tilvaro {

namespace {
std::atomic<bool> debugOutputEnabled{false};
}

void enableDebugOutput(bool enabled) {
    debugOutputEnabled = enabled;
}

bool isDebugOutputEnabled() {
    return debugOutputEnabled;
}

void debugLine(std::string_view line) {
    if (isDebugOutputEnabled())
        std::cout << line << '\n';
}

void printCells(std::ostream& out, CellView cells, int side) {
    int written = 0;
    for (const int value : cells)
        out << value << (++written % side == 0 ? " \n" : " ");
}

} // namespace tilvaro
