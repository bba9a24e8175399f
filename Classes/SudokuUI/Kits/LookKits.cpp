/*
 * Holds a pair of kits per look in a static array indexed by the `Look` value. Lookups go through
 * `of`, which first calls `installBuiltLooks`, while `install` writes to the array directly and so
 * can be called from there without recursion.
 */
#include "SudokuUI/Kits/LookKits.h"

#include "Core/Looks/ThemeMgr.h"

#include <array>

namespace tilvaro::kits {

namespace {

struct Kits {
    std::shared_ptr<GameKit> game;
    std::shared_ptr<PageKit> pages;
};

std::array<Kits, 3>& installed() {
    static std::array<Kits, 3> kits;
    return kits;
}

Kits& of(Look look) {
    installBuiltLooks();
    return installed()[static_cast<std::size_t>(look)];
}

} // namespace

void install(Look look, std::shared_ptr<GameKit> game, std::shared_ptr<PageKit> pages) {
    installed()[static_cast<std::size_t>(look)] = {std::move(game), std::move(pages)};
}

bool isBuilt(Look look) {
    return of(look).game != nullptr;
}

GameKit* game(Look look) {
    return of(look).game.get();
}

PageKit* pages(Look look) {
    return of(look).pages.get();
}

GameKit* game() {
    return game(ThemeMgr::getInstance()->getLook());
}

PageKit* pages() {
    return pages(ThemeMgr::getInstance()->getLook());
}

// Keeps the old kits before installing the new ones, so nested replacements of one look must end
// in reverse order.
Replacement::Replacement(Look look, std::shared_ptr<GameKit> game, std::shared_ptr<PageKit> pages)
    : _look(look), _game(of(look).game), _pages(of(look).pages) {
    install(look, std::move(game), std::move(pages));
}

Replacement::~Replacement() {
    install(_look, std::move(_game), std::move(_pages));
}

} // namespace tilvaro::kits
