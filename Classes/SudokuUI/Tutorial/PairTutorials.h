#pragma once

// The tutorials of the variants whose rule is about pairs of cells.

#include "SudokuUI/Tutorial/ITutorial.h"

namespace tilvaro {

class TutorialConsecutive : public Tutorial<TutorialConsecutive> {
public:
    TutorialConsecutive() : Tutorial(SudokuType::Consecutive) {}

private:
    void initPageInfo() override;
    /// The first two neighbours whose digits are consecutive, or are not. Empty if there are none.
    Region findNeighbours(bool consecutive) const;
};

class TutorialNonConsecutive : public Tutorial<TutorialNonConsecutive> {
public:
    TutorialNonConsecutive() : Tutorial(SudokuType::NonConsecutive) {}

private:
    void initPageInfo() override;
};

class TutorialAntiKnight : public Tutorial<TutorialAntiKnight> {
public:
    TutorialAntiKnight() : Tutorial(SudokuType::AntiKnight) {}

private:
    void initPageInfo() override;
};

} // namespace tilvaro
