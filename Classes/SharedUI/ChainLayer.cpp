/*
 * Draws the links of a chain as lines between notes, bending a line when another end lies on its
 * way. drawChains records the ends of all links before it draws the first, because drawChain tests
 * each link against them. Lines become children of the layer and stay until clear.
 */
#include "SharedUI/ChainLayer.h"

#include "Engine/Rendering/DrawNode.h"
#include "SharedUI/ChainLine.h"

namespace tilvaro {

using namespace engine;

namespace {

/// How far a link stays away from the notes that it joins, on each axis.
constexpr float Clearance = 10.5F;
constexpr float ControlBend = 24;
constexpr float EndBend = 8;

Cell notePlace(Candidate note) {
    const auto [cell, digit] = note;
    // Digit 1 is at the top left of its cell and y grows upwards: digit 5 in cell {2, 1} is at {7,
    // 4}.
    return {BoxSize * cell.x + (digit - 1) % BoxSize, BoxSize * cell.y + BoxSize - 1 - (digit - 1) / BoxSize};
}

float signOf(float difference) {
    // Nearly equal positions count as aligned; otherwise a tiny rounding difference would shift a
    // straight link sideways by the whole clearance.
    return std::abs(difference) > 0.1F ? std::copysign(1.F, difference) : 0;
}

} // namespace

void ChainLayer::drawChains(std::span<const ChainLink> links) {
    // Forgets the previous chain's ends but leaves its lines in place.
    _ends.clear();
    for (const ChainLink& link : links) {
        _ends.push_back(notePlace(link.from));
        _ends.push_back(notePlace(link.to));
    }
    for (const ChainLink& link : links)
        drawChain(link);
}

void ChainLayer::drawChain(const ChainLink& link) {
    const int digit = link.from.digit;
    const ISudokuItem* fromItem = _board.getSudokuItem(link.from.cell);
    const ISudokuItem* toItem = _board.getSudokuItem(link.to.cell);
    // Such a link is skipped silently, though drawChains has already counted its ends as
    // obstacles.
    if (digit != link.to.digit || !fromItem || !toItem)
        return;

    Vec2 from = fromItem->getPosition() + fromItem->getMultiNumberPos(digit - 1);
    Vec2 to = toItem->getPosition() + toItem->getMultiNumberPos(digit - 1);
    const Vec2 direction{signOf(to.x - from.x), signOf(to.y - from.y)};
    from += direction * Clearance;
    to -= direction * Clearance;

    // Rightward links bend up and upward links to the right, so that one and its reverse stay apart.
    const bool blocked = isBlocked(notePlace(link.from), notePlace(link.to));
    const Vec2 aside = blocked ? Vec2{direction.y, direction.x} : Vec2{};
    addChild(ChainLine::createLine(from + aside * EndBend, to + aside * EndBend, (from + to) / 2 + aside * ControlBend,
                                   !link.solid, _color));
}

bool ChainLayer::isBlocked(Cell from, Cell to) const {
    const auto [low, high] = std::minmax(from, to);
    return std::ranges::any_of(_ends, [&](Cell end) {
        // Only links along a row or column of notes can be blocked; a slanting one stays straight.
        const bool inLine = (end.x == from.x && end.x == to.x) || (end.y == from.y && end.y == to.y);
        return inLine && low < end && end < high;
    });
}

void ChainLayer::clear() {
    _ends.clear();
    removeAllChildren();
}

} // namespace tilvaro
