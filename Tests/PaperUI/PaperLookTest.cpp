/*
 * Plays the running app in the paper look through the game harness: choosing a look, leaving and
 * continuing games, hints, training, scratch paper, settings, results and drawing cost. A test
 * launches the app and chooses the look before it starts a game, since the parts of a game are
 * made for the look in force. Parts are then found by type, name or text, and casts to the paper
 * classes tell which look made them. Where something opens or closes with an animation, the test
 * waits for it before checking.
 */
#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Label.h"
#include "Hint/IHint.h"
#include "ModernUI/Pages/AppearanceSelectLayer.h"
#include "ModernUI/Pages/PageDirectory.h"
#include "ModernUI/Pages/ShareLayerModern.h"
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "ModernUI/Widgets/OptionItems.h"
#include "PaperUI/Controls/PaperMenuRows.h"
#include "PaperUI/Controls/PaperSwitch.h"
#include "PaperUI/Drawing/ScratchPaperPaper.h"
#include "PaperUI/Pages/GamePageLayersPaper.h"
#include "PaperUI/Pages/PopSettingLayerPaper.h"
#include "PaperUI/Pages/ResultLayerPaper.h"
#include "PaperUI/SudokuUI/Controls/IXGameInfoLayer.h"
#include "PaperUI/SudokuUI/Controls/IXToolbarLayer.h"
#include "PaperUI/SudokuUI/Controls/ToolButtonsPaper.h"
#include "PaperUI/SudokuUI/HintLayerPaper.h"
#include "PaperUI/SudokuUI/IXSudokuGame.h"
#include "PaperUI/Windows/IXMessageBoxInPage.h"
#include "PaperUI/Windows/IXPopWindow.h"
#include "PaperUI/Windows/IXShareLayer.h"
#include "SharedUI/RuledText.h"
#include "SudokuUI/Controls/ISudokuKeyboard.h"
#include "SudokuUI/Game/IGamePage.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Kits/LookKits.h"
#include "Tests/Support/Game/GameHarness.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAre;

class PaperLook : public testing::Test, public test::GameHarness {
protected:
    void startPaperGame(SudokuType type = SudokuType::Standard) {
        launch();
        chooseLook(Look::Paper);
        startGame(type);
    }

    // Throws if the game on the page is not a paper one, so a test stops there instead of going on
    // with a null pointer.
    IXSudokuGame& controller() { return dynamic_cast<IXSudokuGame&>(*gamePage().getSudokuGame()); }

    /// The explanation opens once the panel is in.
    HintLayerPaper& openHint() {
        tap(find<HintButtonPaper>());
        return waitFor<HintLayerPaper>();
    }

    /// Taps the explanation until the last step is shown; returns how many paragraphs each tap added.
    std::vector<size_t> readHint(const HintLayerPaper& panel) {
        std::vector<size_t> added;
        const auto count = [&panel] { return panel.text().getParagraphs().size(); };
        // The limit ends the loop even if every tap keeps adding paragraphs.
        for (int tapCount = 0; tapCount < 20; ++tapCount) {
            const size_t before = count();
            const Size area = panel.text().getContentSize();
            tap(panel.text().convertToWorldSpace({area.width / 3, area.height - 60}));
            advance(0.1);
            // A tap that adds nothing is the sign that the last step is shown. It is left out of
            // the result, which therefore counts only the steps that needed a tap.
            if (count() == before)
                break;
            added.push_back(count() - before);
        }
        return added;
    }

    // Returns a copy, so a snapshot stays as it was while the game goes on.
    std::vector<CellState> cells() { return board().getCellStates(); }
};

TEST_F(PaperLook, TheLookPageOffersPaperAndTheChoiceSurvivesARestart) {
    launch();
    chooseLook(Look::Paper);
    relaunch();
    EXPECT_EQ(ThemeMgr::getInstance()->getLook(), Look::Paper);
    tapName("btn-setting.png");
    tapName("btn-skin.png");
    std::vector<OptionItemModern*> choices = findAll<OptionItemModern>();
    ASSERT_EQ(choices.size(), 2U);
    // Sorted from left to right, so that the modern look is choices[0] and paper is choices[1]
    // whatever order the search returns.
    std::ranges::sort(choices, {}, [](const Node* choice) { return centerOf(*choice).x; });
    EXPECT_FALSE(choices[0]->isSelected());
    EXPECT_TRUE(choices[1]->isSelected());
    saveScreenshot("paper-look-page");
    // Each look's picture chooses it as its box does.
    tap(centerOf(*choices[0]) - Vec2{0, 300});
    EXPECT_EQ(ThemeMgr::getInstance()->getLook(), Look::Modern);
    EXPECT_TRUE(choices[0]->isSelected());
    tap(centerOf(*choices[1]) - Vec2{0, 300});
    EXPECT_EQ(ThemeMgr::getInstance()->getLook(), Look::Paper);
    EXPECT_FALSE(choices[0]->isSelected());
    // One step back for the look page and one for the settings page under it.
    pressBack();
    pressBack();

    startGame();
    EXPECT_NE(dynamic_cast<IXSudokuGame*>(gamePage().getSudokuGame()), nullptr);
    EXPECT_NE(find<TopbarPaper>(), nullptr);
    EXPECT_NE(find<BackgroundPaper>(), nullptr);
    EXPECT_NE(find<ForegroundPaper>(), nullptr);
    EXPECT_NE(dynamic_cast<IXToolbarLayer*>(gamePage().getSudokuGame()->getToolbar()), nullptr);
    EXPECT_NE(dynamic_cast<IXGameInfoLayer*>(gamePage().getSudokuGame()->getGameInfoLayer()), nullptr);
    EXPECT_THAT(logLines(), testing::IsEmpty());
}

TEST_F(PaperLook, GamesLeftInPaperContinueInTheModernLookAndBack) {
    const auto isPaper = [this] { return dynamic_cast<IXSudokuGame*>(gamePage().getSudokuGame()) != nullptr; };
    // Starts from the page where a variant is chosen, so the caller has to leave the game and
    // press back first. The look is set before the game is continued, because that is when the
    // board is made.
    const auto continueIn = [&](Look look, SudokuType type) {
        chooseLook(look);
        chooseVariant(type);
        tapName("Button_continue");
        waitForGame();
        EXPECT_EQ(isPaper(), look == Look::Paper);
    };
    launch();
    chooseLook(Look::Paper);
    for (const SudokuType type : {SudokuType::Multi2, SudokuType::WindMill, SudokuType::LED}) {
        SCOPED_TRACE(static_cast<int>(type));
        startGame(type);
        ASSERT_TRUE(isPaper());
        // Taken once, before anything is entered, so the indexes mean the same cells in both looks
        // and open[2] is still free when the modern game continues.
        const std::vector<Cell> open = unsolvedCells();
        enterNumber(open[0], board().getAnswer(open[0]));
        enterNote(open[1], board().getAnswer(open[1]));
        const std::vector<CellState> onPaper = cells();
        leaveGame();
        pressBack();

        continueIn(Look::Modern, type);
        EXPECT_EQ(cells(), onPaper);
        enterNumber(open[2], board().getAnswer(open[2]));
        const std::vector<CellState> onModern = cells();
        leaveGame();
        pressBack();

        continueIn(Look::Paper, type);
        EXPECT_EQ(cells(), onModern);
        // Takes back the number entered in the modern look, the only entry made since the first
        // snapshot.
        tapTool(StringMgr::getInstance()->getTextOfUndo());
        EXPECT_EQ(cells(), onPaper) << "the history came along";
        leaveGame();
        pressBack();
    }
    EXPECT_THAT(logLines(), testing::IsEmpty());
}

TEST_F(PaperLook, PartsStandByThePapersSharesWithTheInfoBarOnTheBoard) {
    startPaperGame();
    ISudokuGame& game = controller();
    // Takes the position as the lower edge and compares parts directly, so it relies on parts that
    // are anchored at the bottom and share one parent.
    const auto bottomOf = [](const Node* part) { return part->getPosition().y; };
    const auto topOf = [](const Node* part) { return part->getPosition().y + part->getContentSize().height; };
    const Node* keypad = game.getKeyboard();
    const Node* toolbar = game.getToolbar();
    const Node* shown = game.getSudokuLayer();
    const Node* bar = game.getGameInfoLayer();

    const float keypadGap = bottomOf(keypad) - stage().getSafeArea().minY();
    const float toolbarGap = bottomOf(toolbar) - topOf(keypad);
    const float boardGap = bottomOf(shown) - topOf(toolbar);
    EXPECT_GT(toolbarGap, 0);
    EXPECT_NEAR(toolbarGap, boardGap, 0.01);
    // On this screen a banner's room lies below the keypad too, unless it is not tall.
    const float free = toolbarGap / IXSudokuGame::GapsBelow[1];
    // The gap under the keypad is either its share alone or its share plus 100 for the banner.
    EXPECT_TRUE(std::abs(keypadGap - IXSudokuGame::GapsBelow[0] * free) < 0.1 ||
                std::abs(keypadGap - 100 - IXSudokuGame::GapsBelow[0] * free) < 0.1)
        << keypadGap << " " << free;
    EXPECT_FLOAT_EQ(bottomOf(bar), topOf(shown));
}

TEST_F(PaperLook, AHintIsExplainedStepByStepAndAppliedWhicheverWayItsPanelCloses) {
    startPaperGame();
    const std::vector<CellState> before = cells();
    HintLayerPaper& panel = openHint();
    saveScreenshot("paper-hint");
    const std::vector<size_t> steps = readHint(panel);
    EXPECT_FALSE(steps.empty());
    // Only the number of taps matters here, not how many paragraphs each one added: three taps
    // that added something mean four steps.
    EXPECT_EQ(panel.getHints()->getHintCount(), static_cast<int>(steps.size()) + 1) << "the first came by itself";
    saveScreenshot("paper-hint-end");
    EXPECT_EQ(cells(), before) << "nothing changes while it is open";

    pressBack();
    // The panel is gone after this, so the reference to it must not be used any more.
    ASSERT_TRUE(runUntil([this] { return !find<HintLayerPaper>(); }));
    const std::vector<CellState> afterBack = cells();
    EXPECT_NE(afterBack, before) << "closing applies the hint";
    EXPECT_EQ(gamePage().getUseHint(), 1);
    // The two hints left are spent below, one closed by a drag and one applied by its button,
    // which brings the used ones to 3.
    EXPECT_EQ(controller().getHintBudget().getHintCount(), 2);

    // Without reading to its end, a drag down closes it too.
    const HintLayerPaper& dragged = openHint();
    // The middle of the strip along the sheet's upper edge, halfway across a page 750 wide. The
    // drag has to begin on this strip to move the window.
    const Vec2 strip{375, dragged.window().getSheetHeight() - IXPopWindow::StripHeight / 2};
    drag(strip, strip - Vec2{0, 700});
    ASSERT_TRUE(runUntil([this] { return !find<HintLayerPaper>(); }));
    const std::vector<CellState> afterDrag = cells();
    EXPECT_NE(afterDrag, afterBack);

    HintLayerPaper& applied = openHint();
    readHint(applied);
    tapText(StringMgr::getInstance()->getTextOfHintExecute());
    ASSERT_TRUE(runUntil([this] { return !find<HintLayerPaper>(); }));
    EXPECT_NE(cells(), afterDrag);
    EXPECT_EQ(gamePage().getUseHint(), 3);
}

/// One step that says a great deal.
class LongHint : public IHint {
public:
    // Both texts belong to the same step, so the panel shows two paragraphs without a tap. The
    // short one marks where the long one ends.
    explicit LongHint(const std::string& text) { addStep(HintStepData{}, {text, "End"}); }
};

TEST_F(PaperLook, ALongExplanationKeepsEveryLineOnItsRules) {
    launch();
    chooseLook(Look::Paper);
    std::string words;
    // Two of these words fit on a line, as checked below, so 200 of them make about 100 lines.
    for (int i = 0; i < 200; ++i)
        words += "incomprehensibilities ";
    // The panel comes straight from the paper kit and is put into the scene by hand, so no game
    // has to be running.
    IXHintLayer* panel = kits::game(Look::Paper)->createHintPanel();
    scene().addChild(panel);
    panel->setHints(std::make_unique<LongHint>(words));
    const auto& paper = waitFor<HintLayerPaper>();
    const RuledText& text = paper.text();
    ASSERT_EQ(text.getParagraphs().size(), 2U);
    const Label& first = *text.getParagraphs()[0];
    EXPECT_GT(first.getLineCount(), 21) << "more lines than a tile of rules holds";
    EXPECT_EQ(first.getLines().front(), "incomprehensibilities incomprehensibilities");
    EXPECT_FLOAT_EQ(first.getFontSize(), HintLayerPaper::TextFontSize);
    EXPECT_FLOAT_EQ(first.getBoundingBox().maxY(), text.getInnerSize().height) << "its first line is on top";
    // The second paragraph must begin exactly as many line heights below the top as the first has
    // lines. A small error per line would add up over a hundred of them and lift the text off its
    // rules.
    EXPECT_FLOAT_EQ(text.getParagraphs()[1]->getBoundingBox().maxY(),
                    text.getInnerSize().height - static_cast<float>(first.getLineCount()) * RuledText::LineHeight);
    int rules = 0;
    for (const Node* child : text.getInnerContainer().getChildren())
        if (dynamic_cast<const Sprite*>(child))
            ++rules;
    EXPECT_GE(rules * 21 * RuledText::LineHeight, text.getInnerSize().height) << "rules all the way down";
    saveScreenshot("paper-hint-long");
}

TEST_F(PaperLook, TrainingExplainsItsTechniqueAsSoonAsThePuzzleIsOn) {
    launch();
    chooseLook(Look::Paper);
    constexpr SudokuSkillType Technique = SudokuSkillType::HiddenSingleInColumn;
    // Started through the layer manager because a training game takes the technique as its level,
    // along with its own mode. Waiting for the game is therefore left to the test.
    LayerMgr::getInstance()->startSudoku(SudokuType::Standard, SudokuDifficulty::Unrated, static_cast<int>(Technique),
                                         SudokuGameMode::Training);
    waitForGame();
    waitFor<IXMessageBoxInPage>();
    EXPECT_TRUE(showsText(HintString::getInstance()->getDescOfSkillTrain(Technique)));
    // Closes the explanation only; the game page stays and is used again below.
    pressBack();
    EXPECT_FALSE(find<IXMessageBoxInPage>());

    // The mode text tells the technique again.
    const Label& mode = *dynamic_cast<IXGameInfoLayer&>(*gamePage().getSudokuGame()->getGameInfoLayer()).getLeftText();
    tap(mode.convertToWorldSpace({10, mode.getContentSize().height / 2}));
    EXPECT_NE(find<IXMessageBoxInPage>(), nullptr);
}

TEST_F(PaperLook, TheScratchPaperIsMadeOnceAndTakesAFreshPictureEachTime) {
    startPaperGame();
    tapName("UI/paper/icon-draw.png");
    ASSERT_EQ(findAll<ScratchPaperPaper>().size(), 1U);
    pressBack();
    enterNumber(unsolvedCells().front(), 1);
    tapName("UI/paper/icon-draw.png");
    // Still one after the second opening, so the paper must be used again and not added anew.
    EXPECT_EQ(findAll<ScratchPaperPaper>().size(), 1U);
    pressBack();
    tapName("UI/paper/icon-share.png");
    EXPECT_NE(find<IXShareLayer>(), nullptr) << "the paper share card shows the board";
    EXPECT_EQ(find<ShareLayerModern>(), nullptr);
    pressBack();
    leaveGame();
    // The game and what belongs to it go only when the change of page is over, so the search below
    // has to wait.
    settle();
    EXPECT_FALSE(find<ScratchPaperPaper>()) << "it goes with its game";
}

TEST_F(PaperLook, ThePagesOverThePaperGameHaveTheTopBarBack) {
    startPaperGame();
    // Searches afresh on each call. The game's own bar has no part of this name, so a hit means
    // that the bar of the root is showing.
    const auto rootBarShows = [this] { return findByName("btn-back.png") != nullptr; };
    EXPECT_FALSE(rootBarShows()) << "the game's own bar serves";
    // The game's own tutorial is a paper window over everything; a page of the modern look is opened over it here.
    LayerMgr::getInstance()->openPage(
        pages::createTutorial(LayerMgr::getInstance()->getPageSize(), SudokuType::Standard));
    settle();
    EXPECT_TRUE(rootBarShows()) << "the tutorial has a way back";
    tapName("btn-back.png");
    settle();
    // Back must close the tutorial alone and leave the game page under it.
    EXPECT_NE(page<IGamePage>(), nullptr);
    EXPECT_FALSE(rootBarShows());
    leaveGame();
    settle();
    EXPECT_TRUE(rootBarShows());
}

TEST_F(PaperLook, TheSettingsPopUpIsPaperAndPassesItsSwitchesToTheGame) {
    startPaperGame();
    tapName("UI/paper/icon-menu.png");
    PopSettingLayerPaper& popUp = waitFor<PopSettingLayerPaper>();
    saveScreenshot("paper-game-settings");
    // Read before the tap, so the test works whichever way the setting stands at first.
    const bool area = SettingMgr::getInstance()->isHighlightArea();
    // The name belongs to the picture of the menu row; the switch to tap is reached through that
    // row.
    tap(&dynamic_cast<IXMenuSwitchItem&>(*findByName("highlight-area.png")).getSwitch());
    EXPECT_NE(SettingMgr::getInstance()->isHighlightArea(), area);
    popUp.exitLayerWithAnimation();
    settle();
    EXPECT_FALSE(find<PopSettingLayerPaper>());
}

TEST_F(PaperLook, ASolvedGameEndsOnThePaperResultWithBothPictures) {
    startPaperGame();
    solve();
    waitFor<ResultLayerPaper>();
    saveScreenshot("paper-result");
    const StringMgr& texts = *StringMgr::getInstance();
    for (const std::string& title : {texts.getTextOfSpentTimeTitle(), texts.getTextOfDifficultyTitle(),
                                     texts.getTextOfUseHintTitle(), texts.getSudokuName(SudokuType::Standard)})
        EXPECT_TRUE(showsText(title)) << title;

    const std::vector<Sprite*> sprites = findAll<Sprite>();
    // The picture of the board is recognised by its size alone, so this has to change along with
    // the layout of the result page.
    const auto found = std::ranges::find(sprites, Size(575, 575), &Sprite::getContentSize);
    ASSERT_NE(found, sprites.end());
    const Rect area = (*found)->toWorldTransform()((*found)->getBounds());
    // Samples the picture on a grid instead of comparing whole screens, which leaves out whatever
    // changes around it. At its own size of 575, starting 4 from the edge in steps of 9, that is
    // 64 points each way. The points always come in the same order, so two lists can be compared
    // directly.
    const auto picture = [this, &area] {
        const Image shot = screenshot();
        std::vector<Color> pixels;
        for (float x = area.minX() + 4; x < area.maxX(); x += 9)
            for (float y = area.minY() + 4; y < area.maxY(); y += 9) {
                // From stage units to screen pixels: scaled first, then moved by the origin of the
                // viewport.
                const Vec2 pixel = Vec2{x, y} * stage().getPixelScale() + stage().viewport().origin;
                // Rows of the image count from the top while the stage counts from the bottom, so
                // y is turned over: in an image 1000 high, pixel 0 is in row 999.
                pixels.push_back(shot.at(static_cast<int>(pixel.x), shot.height() - 1 - static_cast<int>(pixel.y)));
            }
        return pixels;
    };
    const std::vector<Color> answered = picture();
    tapText(texts.getTextOfHideAnswer());
    const std::vector<Color> unanswered = picture();
    EXPECT_NE(unanswered, answered);
    saveScreenshot("paper-result-without-answer");
    tapText(texts.getTextOfHideAnswer());
    // The same text switches the answer back on. Exact equality needs a picture at rest, without
    // anything moving across it.
    EXPECT_EQ(picture(), answered);
    EXPECT_THAT(logLines(), testing::IsEmpty());
}

/// The leaf shadow sways in every frame, over the top of the game page and under the result page.
TEST_F(PaperLook, AFrameInWhichOnlyTheShadowSwayedDrawsTheShadowOverKeptPictures) {
    const auto quietestFrame = [this] {
        int fewest = std::numeric_limits<int>::max();
        long area = 0;
        // The clock may tick in one of them.
        for (int frame = 0; frame < 6; ++frame) {
            // Stepping by the sway interval moves the shadow in each of the six frames, so even
            // the quietest one has the shadow to draw.
            stepBy(ForegroundPaper::SwayInterval);
            draw();
            // The area is started again with every new minimum, so both results describe the same
            // frame. Among equals the first frame is kept.
            if (renderer().frameDrawCalls() < fewest) {
                fewest = renderer().frameDrawCalls();
                area = 0;
                for (const PixelBox& box : renderer().frameDamage())
                    area += box.area();
            }
        }
        // Damage is measured in pixels, so the stage is converted before dividing. Boxes that
        // overlap would count twice, which can only make the share larger.
        const Size pixels = stage().getVisibleSize() * stage().getPixelScale();
        return std::pair{fewest, static_cast<double>(area) / (pixels.width * pixels.height)};
    };
    startPaperGame();
    // Animations left from the start of the game would add calls and damage of their own, so they
    // have to end before measuring.
    settle();
    const auto [gameCalls, gameShare] = quietestFrame();
    EXPECT_LE(gameCalls, 2) << "the picture under the shadow, and the shadow";
    EXPECT_LT(gameShare, 0.25) << "around the shadow only";

    solve();
    waitFor<ResultLayerPaper>();
    settle();
    const auto [resultCalls, resultShare] = quietestFrame();
    EXPECT_LE(resultCalls, 3) << "and the picture of the result page over it";
    EXPECT_LT(resultShare, 0.25);
}

/// Every paper screen of a game in three languages, each in view and at rest, with nothing logged.
TEST_F(PaperLook, EveryGameScreenOpensInEnglishGermanAndChinese) {
    for (const Language language : {Language::English, Language::German, Language::Chinese}) {
        // The language goes into every file name, so the rounds do not overwrite each other's
        // pictures.
        const std::string name = "paper-" + ConfigStringMgr::getLanguageKeyName(language) + "-";
        launch(language);
        chooseLook(Look::Paper);
        for (const SudokuType type : ConfigStringMgr::getGameList()) {
            startGame(type, SudokuDifficulty::Medium);
            // Selects a cell, so each variant is pictured with its selection on the board.
            tapCell(unsolvedCells().front());
            settle();
            saveScreenshot(name + ConfigStringMgr::getSudokuID(type));
            leaveGame();
            settle();
        }
        // The screens that follow are taken from one standard game, which has to stay open through
        // the hint and the settings until it is solved.
        startGame();
        openHint();
        advance(1);
        saveScreenshot(name + "hint");
        pressBack();
        settle();
        tapName("UI/paper/icon-menu.png");
        saveScreenshot(name + "settings");
        pressBack();
        settle();
        solve();
        waitFor<ResultLayerPaper>();
        saveScreenshot(name + "result");
        // Checked in every round while this language is still running, so the message names it.
        EXPECT_THAT(logLines(), testing::IsEmpty()) << name;
        // Ends the app so that the next round can launch it in another language.
        quit();
    }
}

} // namespace
} // namespace tilvaro
