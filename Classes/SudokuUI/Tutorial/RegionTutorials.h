#pragma once

// The tutorials of the variants that add regions to the grid, or mark some of its cells.

#include "SudokuUI/Tutorial/ITutorial.h"

namespace tilvaro {

/// The standard rules, then a page for each of the variant's own regions, lit in a look that can.
class RegionTutorial : public ITutorial {
public:
    void resetPage() override;

protected:
    RegionTutorial(SudokuType subject, int regionCount) : ITutorial(subject), _regionCount(regionCount) {}

    void initPageInfo() override;
    /// The regions, then the whole board.
    void addRegionSteps();

    virtual Region cellsOf(int region) const = 0;
    virtual void light(int region, bool on) = 0;

private:
    int _regionCount;
};

class TutorialX : public Tutorial<TutorialX, RegionTutorial> {
public:
    TutorialX() : Tutorial(SudokuType::X, 2) {}

private:
    Region cellsOf(int region) const override;
    void light(int region, bool on) override;
};

class TutorialWindow : public Tutorial<TutorialWindow, RegionTutorial> {
public:
    TutorialWindow() : Tutorial(SudokuType::Window, 4) {}

private:
    Region cellsOf(int region) const override;
    void light(int region, bool on) override;
};

/// Region 0 is the diagonal; the two windows follow.
class TutorialPercent : public Tutorial<TutorialPercent, RegionTutorial> {
public:
    TutorialPercent() : Tutorial(SudokuType::Percent, 3) {}

private:
    Region cellsOf(int region) const override;
    void light(int region, bool on) override;
};

class TutorialPyramid : public Tutorial<TutorialPyramid, RegionTutorial> {
public:
    TutorialPyramid() : Tutorial(SudokuType::Pyramid, 4) {}

private:
    Region cellsOf(int region) const override;
    void light(int region, bool on) override;
};

class TutorialXBend : public Tutorial<TutorialXBend, RegionTutorial> {
public:
    TutorialXBend() : Tutorial(SudokuType::XBend, 4) {}

private:
    Region cellsOf(int region) const override;
    void light(int region, bool on) override;
};

/// Shows the first cage, whose digits and sum the texts name.
class TutorialKiller : public Tutorial<TutorialKiller, RegionTutorial> {
public:
    TutorialKiller() : Tutorial(SudokuType::Killer, 1) {}

private:
    Region cellsOf(int region) const override;
    void light(int region, bool on) override;
};

/// Shows the first piece, in place of the box.
class TutorialJigsaw : public Tutorial<TutorialJigsaw, RegionTutorial> {
public:
    TutorialJigsaw() : Tutorial(SudokuType::Jigsaw, 1) {}

private:
    void initPageInfo() override;
    Region cellsOf(int region) const override;
    void light(int region, bool on) override;
};

/// Its one region is all the marked cells.
class TutorialOdd : public Tutorial<TutorialOdd, RegionTutorial> {
public:
    TutorialOdd() : Tutorial(SudokuType::Odd, 1) {}

private:
    Region cellsOf(int region) const override;
    void light(int region, bool on) override;
};

/// Its one region is all the marked cells.
class TutorialEven : public Tutorial<TutorialEven, RegionTutorial> {
public:
    TutorialEven() : Tutorial(SudokuType::Even, 1) {}

private:
    Region cellsOf(int region) const override;
    void light(int region, bool on) override;
};

/// Region 0 is the cells marked odd, region 1 those marked even.
class TutorialOddEven : public Tutorial<TutorialOddEven, RegionTutorial> {
public:
    TutorialOddEven() : Tutorial(SudokuType::OddEven, 2) {}

private:
    Region cellsOf(int region) const override;
    void light(int region, bool on) override;
};

} // namespace tilvaro
