/*
 * Holds two queues of ready-made cells, plain ones and LED ones. Cells leave at the front through
 * popItem and join at the back through updateCache, and an empty queue makes popItem build a cell
 * on the spot.
 */
#include "ModernUI/SudokuUI/SudokuItemCache.h"

#include "ModernUI/SudokuUI/SudokuItemModern.h"
#include "ModernUI/SudokuUI/SudokuLED/SudokuItemLEDModern.h"

namespace tilvaro {

namespace {

template <class Item>
ISudokuItemModern* makeItem() {
    return Item::create();
}

} // namespace

// Makes all 400 cells before it returns. The order of the two reserves matters, as reserveFor
// takes the front one as plain and the back one as LED.
SudokuItemCache::SudokuItemCache()
    : _reserves{{300, makeItem<SudokuItemModern>}, {100, makeItem<SudokuItemLEDModern>}} {
    for (Reserve& reserve : _reserves)
        while (reserve.items.size() < reserve.target)
            reserve.items.emplace_back(reserve.make());
}

SudokuItemCache::Reserve* SudokuItemCache::reserveFor(SudokuType type) {
    const std::optional traits = traitsOf(type);
    if (!traits || traits->cells == CellKind::Ring)
        return nullptr;
    return traits->cells == CellKind::LED ? &_reserves.back() : &_reserves.front();
}

void SudokuItemCache::updateCache() {
    for (Reserve& reserve : _reserves)
        if (reserve.items.size() < reserve.target)
            reserve.items.emplace_back(reserve.make());
}

ISudokuItemModern* SudokuItemCache::popItem(SudokuType type) {
    Reserve* reserve = reserveFor(type);
    if (!reserve)
        return nullptr;
    if (reserve->items.empty())
        return reserve->make();
    ISudokuItemModern* item = reserve->items.front();
    // The frame's hold must come before pop_front, which drops the reserve's own.
    item->keepForFrame();
    reserve->items.pop_front();
    return item;
}

std::size_t SudokuItemCache::reserveSize(SudokuType type) {
    const Reserve* reserve = reserveFor(type);
    return reserve ? reserve->items.size() : 0;
}

} // namespace tilvaro
