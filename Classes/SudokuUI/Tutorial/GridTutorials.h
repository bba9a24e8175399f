#pragma once

// The tutorials of the variants that keep the standard rules, on a board of their own.

#include "SudokuUI/Tutorial/ITutorial.h"

namespace tilvaro {

/// A row, a column and a box, between two views of the whole board.
class PlainTutorial : public ITutorial {
protected:
    using ITutorial::ITutorial;
    void initPageInfo() override;
};

class TutorialStandard : public Tutorial<TutorialStandard, PlainTutorial> {
public:
    TutorialStandard() : Tutorial(SudokuType::Standard) {}
};

/// Shares the standard texts, which therefore never promise that a unit holds all nine digits.
class TutorialSudoku8 : public Tutorial<TutorialSudoku8, PlainTutorial> {
public:
    TutorialSudoku8() : Tutorial(SudokuType::Standard) {}
};

class TutorialWindmill : public Tutorial<TutorialWindmill, PlainTutorial> {
public:
    TutorialWindmill() : Tutorial(SudokuType::WindMill) {}
};

class TutorialRing : public Tutorial<TutorialRing> {
public:
    TutorialRing() : Tutorial(SudokuType::Ring) {}

private:
    void initPageInfo() override;
};

class TutorialLED : public Tutorial<TutorialLED> {
public:
    TutorialLED() : Tutorial(SudokuType::LED) {}
    void resetPage() override;

private:
    void initPageInfo() override;
    /// Turns the 9 of the middle column into a clue, with or without the digit that completes it.
    void showClue(bool completed);
};

/// Overlapping grids: the whole board, each grid alone in its lit frame, then all of them together.
class MultiTutorial : public ITutorial {
public:
    void resetPage() override;

protected:
    explicit MultiTutorial(SudokuType subject);
    void initPageInfo() override;

private:
    void showGrid(int grid);
    void lightFrame(int grid, bool on);

    int _gridCount;
};

template <SudokuType Type>
class TutorialMulti : public Tutorial<TutorialMulti<Type>, MultiTutorial> {
public:
    TutorialMulti() : Tutorial<TutorialMulti, MultiTutorial>(Type) {}
};

using TutorialMulti2 = TutorialMulti<SudokuType::Multi2>;
using TutorialMulti3 = TutorialMulti<SudokuType::Multi3>;
using TutorialMulti4 = TutorialMulti<SudokuType::Multi4>;
using TutorialMulti5 = TutorialMulti<SudokuType::Multi5>;

} // namespace tilvaro
