/*
 * Lets one test run under several looks by exchanging the kits behind the modern look.
 * `LookUnderTest::use` drops the previous replacement and installs the kits of the wireframe,
 * classic or paper look in its place, so the code under test goes on asking for the modern look.
 * The wireframe kit makes its boards and controls from the wireframe parts, and `boardSide` tells
 * tests how large the board of the current look is.
 */
#include "Tests/Support/Wireframe/WireframeLook.h"

#include "ClassicUI/ClassicGameKit.h"
#include "ClassicUI/SudokuUI/ISudokuLayerClassic.h"
#include "Engine/Files/Files.h"
#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "PaperUI/SudokuUI/IXSudokuLayer.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/Training/TrainingBoard.h"
#include "Tests/Support/Wireframe/PaperBoardKit.h"
#include "Tests/Support/Wireframe/WireframeParts.h"

namespace tilvaro::test {

using namespace engine;

namespace {

/// The classic look's game, whose layouts and pictures it finds behind the modern look's, however often the tests set
/// the search paths anew.
class ClassicTestKit : public ClassicGameKit {
public:
    ISudokuLayer* createBoard(SudokuType type) override {
        // The folders must be known before the base class builds anything from the files in them.
        // The same goes for the other three methods.
        addFolders();
        return ClassicGameKit::createBoard(type);
    }
    ISudokuLayer* createTrainingBoard(SudokuType type, SudokuSkillType skill) override {
        addFolders();
        return ClassicGameKit::createTrainingBoard(type, skill);
    }
    IToolbarLayer* createToolbar(SudokuType type) override {
        addFolders();
        return ClassicGameKit::createToolbar(type);
    }
    IGameInfoLayer* createInfoBar(SudokuType type, SudokuGameMode mode) override {
        addFolders();
        return ClassicGameKit::createInfoBar(type, mode);
    }

private:
    static void addFolders() {
        // The list of paths is read anew for each folder, and a folder already in it is passed
        // over, so repeated calls do not lengthen it.
        for (const std::string folder : {"res/classic", "res/classic/pic"})
            if (const std::vector<std::string> paths = files::searchPaths();
                std::ranges::find(paths, folder) == paths.end())
                files::addSearchPath(folder);
    }
};

/// Only what has to draw something of its own is the wireframe's; the rest are the shared templates.
struct WireBoards : BoardFamily<WireBoard> {
    using Killer = WireKillerBoard;
    using Ring = WireRingBoard;
    using Consecutive = WireConsecutiveBoard;
};

} // namespace

ISudokuLayer* WireframeGameKit::createBoard(SudokuType type) {
    // The qualified name is needed: inside the class, plain `createBoard` would find this method
    // and not the template.
    return tilvaro::createBoard<WireBoards>(type);
}

ISudokuLayer* WireframeGameKit::createTrainingBoard(SudokuType type, SudokuSkillType skill) {
    auto* board = create<TrainingBoard<WireBoard>>();
    // `create` may give nothing, in which case null is passed on to the caller. Type and skill are
    // set only on a board that was made.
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
    // The bar does not get the type from its constructor, so it is handed over here.
    bar->setSudokuType(type);
    return bar;
}

ISudokuGame* WireframeGameKit::createGame() {
    // The shared controller stacks the parts as they come.
    return create<ISudokuGame>();
}

std::vector<TestLook> testLooks() {
    return {TestLook::Modern, TestLook::Wireframe, TestLook::Paper};
}

std::vector<TestLook> boardTestLooks() {
    // Classic is tested only here, with the boards, and is left out of `testLooks`.
    return {TestLook::Modern, TestLook::Wireframe, TestLook::Paper, TestLook::Classic};
}

std::string nameOf(TestLook look) {
    switch (look) {
    case TestLook::Modern: return "Modern";
    case TestLook::Wireframe: return "Wireframe";
    case TestLook::Paper: return "Paper";
    // Classic leaves the switch for the return below, so the function returns a name on every
    // path.
    case TestLook::Classic: break;
    }
    return "Classic";
}

// GoogleTest puts this name into the names of parameterized tests, where only letters, digits and
// underscores are allowed.
std::string lookName(const testing::TestParamInfo<TestLook>& info) {
    return nameOf(info.param);
}

void LookUnderTest::use(TestLook look) {
    // Modern installs nothing of its own below, so this reset alone has to remove the kits of the
    // look used before.
    _replacement.reset();
    _look = look;
    if (look == TestLook::Wireframe)
        _replacement.emplace(Look::Modern, std::make_shared<WireframeGameKit>(), std::make_shared<ModernPageKit>());
    if (look == TestLook::Classic)
        _replacement.emplace(Look::Modern, std::make_shared<ClassicTestKit>(), std::make_shared<ModernPageKit>());
    // Only Paper goes on from here. Its built kits come as plain pointers that the replacement
    // must not delete, hence the shared pointers with empty deleters. Without built kits,
    // PaperBoardKit stands in with the modern pages.
    if (look != TestLook::Paper)
        return;
    // The kits in force are the modern look's, so the paper look's take their place.
    if (kits::isBuilt(Look::Paper))
        _replacement.emplace(Look::Modern, std::shared_ptr<GameKit>(kits::game(Look::Paper), [](GameKit*) {}),
                             std::shared_ptr<PageKit>(kits::pages(Look::Paper), [](PageKit*) {}));
    else
        _replacement.emplace(Look::Modern, std::make_shared<PaperBoardKit>(), std::make_shared<ModernPageKit>());
}

float LookUnderTest::boardSide() const {
    // Has to follow `_look`: the replacement goes in under Look::Modern, so the look in force does
    // not tell which board is shown.
    switch (_look) {
    case TestLook::Modern: return ISudokuLayerModern::BoardSide;
    case TestLook::Wireframe: return WireBoard::Side;
    case TestLook::Paper: return IXSudokuLayer::BoardSide;
    case TestLook::Classic: break;
    }
    return ISudokuLayerClassic::BoardSide;
}

} // namespace tilvaro::test
