// The one place that knows every look: it installs the kits of those that are built.

#include "SudokuUI/Kits/LookKits.h"

#include "ClassicUI/ClassicGameKit.h"
#include "ClassicUI/ClassicPageKit.h"
#include "ModernUI/ModernKits.h"
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "PaperUI/PaperKits.h"
#include "SudokuUI/Game/GameSession.h"

namespace tilvaro::kits {

namespace {

/// The paper look plays on the modern game page, which takes the paper's controller, bars and windows from the paper
/// kits. Its pages outside the game, and the windows that it has not got, are the modern ones.
class PaperPages : public PaperPageKit {
public:
    using PaperPageKit::PaperPageKit;

    IGamePage* createGamePage(engine::Size size, const GameKind& game) override {
        return GameLayerModern::createGameLayer(size, game.type, game.difficulty, game.level, game.mode, Look::Paper);
    }
};

} // namespace

void installBuiltLooks() {
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    auto modernGame = std::make_shared<ModernGameKit>();
    auto modernPages = std::make_shared<ModernPageKit>();
    install(Look::Modern, modernGame, modernPages);
    install(Look::Paper, std::make_shared<PaperGameKit>(modernGame), std::make_shared<PaperPages>(modernPages));
    install(Look::Classic, std::make_shared<ClassicGameKit>(), std::make_shared<ClassicPageKit>());
}

} // namespace tilvaro::kits
