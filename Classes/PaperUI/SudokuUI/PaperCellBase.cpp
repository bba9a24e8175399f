/*
 * Keeps a cell's wash sprite in step with the cell's state. A change of highlight, current cell,
 * error or tags alters a level or flag, and `updateBase` then writes them all into the sprite's
 * position, colour and opacity. Highlight and disc rise or fade through timers of their own, which
 * stop at the end value. Until the board hands over its batch, the state is kept but not drawn.
 */
#include "PaperUI/SudokuUI/PaperCellBase.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr std::string_view HighlightTimer = "highlight";
constexpr std::string_view DiscTimer = "disc";
constexpr float HighlightInterval = 0.01F;
constexpr float HighlightPerSecond = 6;
constexpr float DiscInterval = 0.05F;
/// The disc comes up in eight steps.
constexpr float DiscPerSecond = 35.F / 255 / DiscInterval;

/// The commands of the cell-base shader, in the red and blue of the wash's colour.
constexpr int TagStep = 26;
constexpr int ErrorCommand = 100;

} // namespace

PaperCellBase::PaperCellBase(CellKind kind) : ISudokuItem(Look::Paper, kind) {
    setContentSize({Side, Side});
    setTouchRect({0, 0, Side, Side});
    enableTouch(true);
    takeColorTags();
}

void PaperCellBase::setSudokuItemBaseBatchNode(SpriteBatch* batch) {
    if (_base)
        _base->removeFromParent();
    _base = batch->addSprite();
    _base->setPremultiplyColor(false);
    _base->setContentSize({Side, Side});
    updateBase();
}

void PaperCellBase::updateBase() {
    if (!_base)
        return;
    // The sprite is a child of the batch, not of the cell, so it must be moved along with it.
    _base->setPosition(getPosition() + Center);
    const auto level = [](float share) { return static_cast<int>(std::lround(share * 255)); };
    // The red stops at 77: a tag value of 2 gives 52, one of 3 gives 78 and is cut to 77.
    _base->setColor({std::min(getColorTags() * TagStep, 77), level(_disc), _errorFill ? ErrorCommand : 0});
    _base->setOpacity(level(_highlight));
}

void PaperCellBase::setPosition(Vec2 position) {
    ISudokuItem::setPosition(position);
    updateBase();
}

void PaperCellBase::drawHighlight() {
    fadeWash();
}

void PaperCellBase::fadeWash() {
    const bool on = isItemHighLight() && !isCurItem();
    // A level already at its goal may still have a timer about to take it away, so both are
    // checked.
    if (_highlight == (on ? 1 : 0) && !isScheduled(HighlightTimer))
        return;
    schedule(HighlightTimer, HighlightInterval, [this, on](float elapsed) {
        _highlight = std::clamp(_highlight + (on ? elapsed : -elapsed) * HighlightPerSecond, 0.F, 1.F);
        updateBase();
        if (_highlight == (on ? 1 : 0))
            unschedule(HighlightTimer);
    });
}

void PaperCellBase::drawCurrent() {
    const bool on = isCurItem();
    fadeWash();
    unschedule(DiscTimer);
    if (!on) {
        _disc = 0;
        updateBase();
        return;
    }
    schedule(DiscTimer, DiscInterval, [this](float elapsed) {
        _disc = std::min(_disc + elapsed * DiscPerSecond, 1.F);
        updateBase();
        if (_disc == 1)
            unschedule(DiscTimer);
    });
}

void PaperCellBase::setItemError(bool error) {
    _errorFill = error;
    updateBase();
}

} // namespace tilvaro
