#include "Tests/Support/Wireframe/WireframeLook.h"

#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/Training/TrainingBoard.h"
#include "Tests/Support/Wireframe/WireframeParts.h"

namespace tilvaro::test {

using namespace engine;

namespace {

/// Only what has to draw something of its own is the wireframe's; the rest are the shared templates.
struct WireBoards : BoardFamily<WireBoard> {
    using Killer = WireKillerBoard;
    using Ring = WireRingBoard;
    using Consecutive = WireConsecutiveBoard;
};

} // namespace

ISudokuLayer* WireframeGameKit::createBoard(SudokuType type) {
    return tilvaro::createBoard<WireBoards>(type);
}

ISudokuLayer* WireframeGameKit::createTrainingBoard(SudokuType type, SudokuSkillType skill) {
    auto* board = create<TrainingBoard<WireBoard>>();
    if (board) {
        board->setSudokuType(type);
        board->setSudokuSkillType(skill);
    }
    return board;
}

ISudokuKeyboard* WireframeGameKit::createKeyboard(SudokuType /*type*/) {
    return make<WireKeypad>();
}

IToolbarLayer* WireframeGameKit::createToolbar(SudokuType /*type*/) {
    return make<WireToolbar>();
}

IGameInfoLayer* WireframeGameKit::createInfoBar(SudokuType type, SudokuGameMode /*mode*/) {
    auto* bar = make<WireInfoBar>();
    bar->setSudokuType(type);
    return bar;
}

ISudokuGame* WireframeGameKit::createGame() {
    // The shared controller stacks the parts as they come.
    return create<ISudokuGame>();
}

std::vector<TestLook> testLooks() {
    return {TestLook::Modern, TestLook::Wireframe};
}

std::string nameOf(TestLook look) {
    return look == TestLook::Modern ? "Modern" : "Wireframe";
}

std::string lookName(const testing::TestParamInfo<TestLook>& info) {
    return nameOf(info.param);
}

void LookUnderTest::use(TestLook look) {
    _replacement.reset();
    _look = look;
    if (look == TestLook::Wireframe)
        _replacement.emplace(Look::Modern, std::make_shared<WireframeGameKit>(), std::make_shared<ModernPageKit>());
}

float LookUnderTest::boardSide() const {
    return drawsModern() ? ISudokuLayerModern::BoardSide : WireBoard::Side;
}

} // namespace tilvaro::test
