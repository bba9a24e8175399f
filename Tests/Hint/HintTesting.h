#pragma once

#include "Hint/HintApplier.h"
#include "Hint/HintFinder.h"
#include "Hint/PlainHintBoard.h"
#include "Hint/Targets.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Reference/ReferenceSolver.h"

#include <gmock/gmock.h>

namespace tilvaro {

inline std::ostream& operator<<(std::ostream& out, Candidate candidate) {
    return out << candidate.digit << " at (" << candidate.cell.x << ", " << candidate.cell.y << ')';
}

namespace test {

/// Hints are worded as they are built, so every test needs the texts.
class HintTest : public testing::Test {
protected:
    HintTest() { Installation::loadTexts(); }

private:
    Installation _installation;
};

/// A hint of that type about the board, whether or not the board bears the data out.
inline std::unique_ptr<IHint> hintAbout(const HintBoard& board, HINT_TYPE type, const HintData& data) {
    auto hint = IHint::createHint(type);
    hint->setSudokuData(board.toRecord());
    EXPECT_TRUE(hint->setHintData(data));
    return hint;
}

/// The lines of all steps, one after the other.
inline std::vector<std::string> linesOf(const IHint& hint) {
    std::vector<std::string> lines;
    for (int step = 0; step < hint.getHintCount(); ++step)
        std::ranges::copy(hint.getHint(step)->getHintTextList(), std::back_inserter(lines));
    return lines;
}

inline const HintStepData& pictureOf(const IHint& hint, int step) {
    return hint.getHint(step)->getHintStepData();
}

} // namespace test
} // namespace tilvaro
