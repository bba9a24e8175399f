// The rules are the same in every look: one table of moves on one puzzle marks the same cells wrong on the boards of
// all the looks that are built, saves the same bytes, and leaves every cell's colours in the same roles, each look
// drawing its numbers and notes in its own colour of the role, also after an undo; and a save from any look, undone in
// any other, shows that look's colours.

#include "ClassicUI/SudokuUI/SudokuItem.h"
#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Text/Label.h"
#include "Generator/SudokuMgr.h"
#include "ModernUI/SudokuUI/SudokuItemModern.h"
#include "PaperUI/SudokuUI/IXSudokuItem.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Undo/ISudokuState.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"
#include "Tests/Support/Wireframe/WireframeLook.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <sstream>
#include <typeindex>

namespace tilvaro {
namespace {

using namespace engine;

/// What a cell shows, in the words of its state: what it holds, its flags, and the roles of its colours and markers.
std::string describe(const ISudokuItem& item) {
    std::ostringstream text;
    const auto role = [](ColorId id) { return static_cast<int>(id); };
    const CellState state = item.getCellState();
    text << static_cast<int>(state.owner) << (state.inNotesMode ? " notes " : " number ") << state.digits.bits()
         << (item.getSudokuItemState() == SudokuItemState::Error ? " wrong" : "")
         << (item.isItemHighLight() ? " lit" : "") << (item.isItemSelected() ? " selected" : "")
         << (item.isCurItem() ? " current" : "");
    if (item.getSudokuItemMode() == SudokuItemMode::Number && item.getNumber() != 0)
        text << " in " << role(item.getNumColor());
    if (item.isNumberBaseShow())
        text << " on " << static_cast<int>(item.getNumBaseType()) << "/" << role(item.getNumBaseColor());
    for (const int digit : DigitSet::all()) {
        if (item.isNoteShow(digit))
            text << " note " << digit << " in " << role(item.getNoteColor(digit));
        if (item.isNoteBaseShow(digit))
            text << " marker " << digit << " in " << role(item.getNoteBaseColor(digit));
    }
    return text.str();
}

std::vector<std::string> describe(const ISudokuLayer& board) {
    std::vector<std::string> cells;
    for (const ISudokuItem* item : board.getAllSudokuItem())
        cells.push_back(describe(*item));
    cells.push_back("selected " + std::to_string(board.getSelectedCell().x) + ", " +
                    std::to_string(board.getSelectedCell().y) + " digit " + std::to_string(board.getSelectNum()) +
                    " note " + std::to_string(board.getSelectNote()));
    return cells;
}

Bytes savedBytes(const ISudokuLayer& board) {
    return board.getSaveData(0, 0, 0).serialize();
}

/// The sprite of the number (`note` 0) or of that note, if the cell has one.
template <class SpriteCell>
const Sprite* digitSprite(const SpriteCell& item, int note) {
    return note == 0 ? item.getNumberSprite() : item.getNoteSprite(note);
}

/// The colour in which the look has drawn the cell's number (`note` 0) or that note; none where the look draws no
/// such digit of its own.
std::optional<Color> drawnColorOf(const ISudokuItem& item, int note) {
    if (const auto* classic = dynamic_cast<const SudokuItem*>(&item)) {
        const Label* label = note == 0 ? &classic->numberLabel() : classic->noteLabel(note);
        return label ? std::optional(label->getTextColor()) : std::nullopt;
    }
    const Sprite* digit = nullptr;
    if (const auto* modern = dynamic_cast<const SudokuItemModern*>(&item))
        digit = digitSprite(*modern, note);
    else if (const auto* paper = dynamic_cast<const IXSudokuItem*>(&item))
        digit = digitSprite(*paper, note);
    return digit ? std::optional(digit->getColor()) : std::nullopt;
}

/// The role whose colour that must be. The classic look writes a picked note in the colour of the givens, and marks
/// no wrong note.
ColorId drawnRoleOf(const ISudokuItem& item, int note) {
    if (note == 0)
        return item.getNumColor();
    if (dynamic_cast<const SudokuItem*>(&item) && item.getNoteColor(note) != ColorId::White)
        return ColorId::Input;
    return item.getNoteColor(note);
}

/// Whether the look has drawn each number and note that the board shows in the colour of its role.
testing::AssertionResult drawnInTheirRoles(const ISudokuLayer& board) {
    for (const Cell cell : board.layout().cells()) {
        const ISudokuItem& item = *board.getSudokuItem(cell);
        std::vector<int> shown;
        if (item.getSudokuItemMode() == SudokuItemMode::Number && item.getNumber() != 0)
            shown.push_back(0);
        for (const int digit : DigitSet::all())
            if (item.isNoteShow(digit))
                shown.push_back(digit);
        for (const int note : shown) {
            const std::optional<Color> drawn = drawnColorOf(item, note);
            const ColorId role = drawnRoleOf(item, note);
            if (drawn && *drawn != item.colorOf(role).withAlpha(drawn->a))
                return testing::AssertionFailure()
                       << (note == 0 ? "the number" : "note " + std::to_string(note)) << " at " << cell.x << ", "
                       << cell.y << " is drawn in " << int{drawn->r} << ", " << int{drawn->g} << ", " << int{drawn->b}
                       << ", not in the colour of role " << static_cast<int>(role);
        }
    }
    return testing::AssertionSuccess();
}

/// Each shown note has the role that its marker and its error give it, and every digit is drawn in the colour of its
/// role in this look: a history that was written in another look brings no colours of its own.
void expectOwnColours(const ISudokuLayer& board, const std::string& what) {
    for (const Cell cell : board.layout().cells()) {
        const ISudokuItem& item = *board.getSudokuItem(cell);
        for (const int digit : DigitSet::all()) {
            if (!item.isNoteShow(digit))
                continue;
            const ColorId expected = item.isNoteBaseShow(digit) ? ColorId::White
                                     : item.isNoteError(digit)  ? ColorId::Error
                                                                : ColorId::Input;
            ASSERT_EQ(static_cast<int>(item.getNoteColor(digit)), static_cast<int>(expected))
                << what << ", note " << digit << " at " << cell.x << ", " << cell.y;
        }
    }
    EXPECT_TRUE(drawnInTheirRoles(board)) << what;
}

/// One move of the table: a key on a cell, a reveal of its answer, or the removal of candidates switched.
struct Move {
    enum class Kind { Key, Reveal, RemoveCandidates };

    Kind kind = Kind::Key;
    Cell cell = NoCell;
    int code = 0; ///< the key; 1 to switch the removal on

    friend std::ostream& operator<<(std::ostream& out, const Move& move) {
        switch (move.kind) {
        case Kind::Key: return out << "key " << move.code << " on " << move.cell.x << ", " << move.cell.y;
        case Kind::Reveal: return out << "reveal " << move.cell.x << ", " << move.cell.y;
        case Kind::RemoveCandidates: return out << "removal of candidates " << (move.code != 0 ? "on" : "off");
        }
        return out;
    }
};

/// Boards of every look, made in place of the modern look's board, as the tests do.
class EveryLook : public engine::test::Harness {
protected:
    EveryLook() {
        ThemeMgr::setupCommonResources();
        ThemeMgr::setupLookResources(AppTheme::Modern);
    }

    /// With every highlight and the removal of notes on, and the puzzle of the save if there is one.
    ISudokuLayer& makeBoard(test::TestLook look, SudokuType type, const PuzzleData& puzzle,
                            const GameRecord* save = nullptr) {
        _look.use(look);
        ISudokuLayer* board = ISudokuLayer::createSudokuLayer(type, Look::Modern);
        EXPECT_NE(board, nullptr);
        scene().addChild(board);
        board->createLayerLaszy({});
        EXPECT_TRUE(runUntil([board] { return board->isSudokuLayerCreateCompleted(); }));
        if (save)
            EXPECT_TRUE(board->setSudokuData(save->block(RecordBlock::Puzzle), save->block(RecordBlock::Answer),
                                             save->block(RecordBlock::Extra), save->block(RecordBlock::User),
                                             save->block(RecordBlock::History)));
        else
            EXPECT_TRUE(board->setSudokuData(puzzle.puzzle, puzzle.answer, puzzle.extra));
        board->highlightArea(true);
        board->highlightSameNumbers(true);
        board->highlightNotes(true);
        board->autoRemoveCandidates(true);
        return *board;
    }

    PuzzleData makePuzzle(SudokuType type) {
        PuzzleData puzzle;
        const GenerationTicket ticket = SudokuMgr::getInstance()->generateSudoku(
            {type, SudokuDifficulty::Easy}, [&puzzle](const PuzzleData& made) { puzzle = made; });
        EXPECT_TRUE(runUntil([&puzzle] { return !puzzle.empty(); }));
        return puzzle;
    }

    test::Installation _installation;
    test::LookUnderTest _look;
};

class LooksAgree : public EveryLook, public testing::TestWithParam<SudokuType> {
protected:
    static std::vector<Cell> wrongCells(const ISudokuLayer& board) {
        std::vector<Cell> wrong;
        for (const Cell cell : board.layout().cells())
            if (board.getSudokuItem(cell)->getSudokuItemState() == SudokuItemState::Error)
                wrong.push_back(cell);
        return wrong;
    }

    /// Whether every board holds and would save just what the first one does.
    static testing::AssertionResult agree(const std::vector<ISudokuLayer*>& boards) {
        const std::vector<std::string> expected = describe(*boards.front());
        const Bytes saved = savedBytes(*boards.front());
        for (std::size_t look = 0; look < boards.size(); ++look)
            if (testing::AssertionResult drawn = drawnInTheirRoles(*boards[look]); !drawn)
                return drawn << " in " << test::nameOf(test::boardTestLooks()[look]);
        for (std::size_t look = 1; look < boards.size(); ++look) {
            const std::vector<std::string> cells = describe(*boards[look]);
            for (std::size_t cell = 0; cell < cells.size(); ++cell)
                if (cells[cell] != expected[cell])
                    return testing::AssertionFailure()
                           << test::nameOf(test::boardTestLooks()[look]) << ", cell " << cell << ": " << cells[cell]
                           << ", and in the first look " << expected[cell];
            if (wrongCells(*boards[look]) != wrongCells(*boards.front()) ||
                boards[look]->isInputError() != boards.front()->isInputError())
                return testing::AssertionFailure() << test::nameOf(test::boardTestLooks()[look]) << ": other errors";
            if (savedBytes(*boards[look]) != saved)
                return testing::AssertionFailure() << test::nameOf(test::boardTestLooks()[look]) << " saves others";
        }
        return testing::AssertionSuccess();
    }
};

TEST_P(LooksAgree, OnWhatOneTableOfMovesDoesAndUndoes) {
    const PuzzleData puzzle = makePuzzle(GetParam());
    ASSERT_FALSE(puzzle.empty());

    std::vector<ISudokuLayer*> boards;
    std::set<std::type_index> classes;
    for (const test::TestLook look : test::boardTestLooks()) {
        boards.push_back(&makeBoard(look, GetParam(), puzzle));
        classes.insert(typeid(*boards.back()));
    }
    ASSERT_EQ(classes.size(), boards.size()) << "each look's own board";

    // Two notes in each open cell first, its answer and the next digit, then wrong and right digits and notes over
    // the open cells, the same for every look. The digits strike notes from their neighbours.
    const ISudokuLayer& first = *boards.front();
    std::vector<Cell> open;
    for (const Cell cell : first.layout().cells())
        if (first.getSudokuItem(cell)->getSudokuItemType() == SudokuItemType::Player)
            open.push_back(cell);
    const auto next = [&first](Cell cell) { return first.getAnswer(cell) % GridSize + 1; };
    const auto key = [](Cell cell, int code) { return Move{Move::Kind::Key, cell, code}; };
    std::vector<Move> moves;
    for (const Cell cell : open)
        for (const int digit : {first.getAnswer(cell), next(cell)})
            moves.push_back(key(cell, KeyCode::Note + digit));
    for (const Cell cell : open) {
        const int index = static_cast<int>(moves.size());
        moves.push_back(key(cell, index % 4 == 3   ? KeyCode::Note + next(cell)
                                  : index % 3 == 0 ? KeyCode::Number + first.getAnswer(cell)
                                                   : KeyCode::Number + next(cell)));
    }
    // Then with the removal of candidates off: the keys of the one-panel keypad, which make one digit a number and
    // several notes, erasing from each panel, also where there is nothing to erase, reveals, and keys on a given,
    // which only pick the digit to highlight.
    moves.push_back({Move::Kind::RemoveCandidates, NoCell, 0});
    const auto given = std::ranges::find_if(first.layout().cells(), [&first](Cell cell) {
        return first.getSudokuItem(cell)->getSudokuItemType() == SudokuItemType::Given;
    });
    if (given != first.layout().cells().end())
        for (const int panel : {KeyCode::Single, KeyCode::Number, KeyCode::Note})
            moves.push_back(key(*given, panel + first.getAnswer(*given)));
    for (std::size_t turn = 0; turn < open.size(); ++turn) {
        const Cell cell = open[turn];
        switch (turn % 5) {
        case 0:
            moves.push_back(key(cell, KeyCode::Single + KeyCode::Erase));
            moves.push_back(key(cell, KeyCode::Single + first.getAnswer(cell)));
            break;
        case 1: moves.push_back(key(cell, KeyCode::Single + next(cell))); break;
        case 2:
            for (const int panel : {KeyCode::Number, KeyCode::Note})
                moves.push_back(key(cell, panel + KeyCode::Erase));
            break;
        case 3: moves.push_back({Move::Kind::Reveal, cell}); break;
        case 4: moves.push_back(key(cell, KeyCode::Number + first.getAnswer(cell))); break;
        }
    }

    const auto play = [&boards](const Move& move) {
        std::vector<InputResult> results;
        for (ISudokuLayer* board : boards) {
            if (move.kind == Move::Kind::RemoveCandidates) {
                board->autoRemoveCandidates(move.code != 0);
                continue;
            }
            board->selectItem(move.cell);
            results.push_back(move.kind == Move::Kind::Reveal ? board->hint() : board->inputKey(move.code));
        }
        EXPECT_TRUE(std::ranges::all_of(results, [&results](InputResult result) { return result == results[0]; }))
            << "each look takes the move alike";
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(testing::Message() << "after " << move);
        play(move);
        ASSERT_TRUE(agree(boards));
        for (ISudokuLayer* board : boards)
            board->undo();
        ASSERT_TRUE(agree(boards)) << "undone";
        play(move);
        ASSERT_TRUE(agree(boards)) << "again";
    }

    // The save of each look, undone in each look, shows the colours of the look that undoes it.
    for (std::size_t saver = 0; saver < boards.size(); ++saver) {
        const std::optional<GameRecord> save = GameRecord::fromStored(boards[saver]->getSaveData(0, 0, 0).toStored());
        ASSERT_TRUE(save);
        for (const test::TestLook look : test::boardTestLooks()) {
            SCOPED_TRACE(testing::Message() << "saved in " << test::nameOf(test::boardTestLooks()[saver])
                                            << ", undone in " << test::nameOf(look));
            ISudokuLayer& board = makeBoard(look, GetParam(), puzzle, &*save);
            for (int undone = 0; board.undo(); ++undone) {
                advance(1);
                expectOwnColours(board, "undone " + std::to_string(undone));
            }
        }
    }
}

class StoredHistory : public EveryLook, public testing::Test {};

// What the older versions stored: the classic look, and boards made while another look was in force, held the notes
// of a snapshot in the id of any other colour; the modern look held them in that of the player's input.
TEST_F(StoredHistory, OfEitherFormIsUndoneInTheColoursOfEachLook) {
    const PuzzleData puzzle = makePuzzle(SudokuType::Standard);
    const std::vector<std::int32_t> givens = unpackValues<std::int32_t>(puzzle.puzzle);
    std::vector<Cell> open;
    for (const Cell cell : AllCells)
        if (givens[cell.bufferIndex()] == 0)
            open.push_back(cell);
    ASSERT_GE(open.size(), 3);

    ItemSnapshot white{.inNotesMode = true};
    white.noteColors = {5, 5, 0, 0, 0, 0, 0, 0, 0};
    white.noteBaseColors[2] = static_cast<int>(ColorId::Error); // where note 3 was struck
    ItemSnapshot input{.inNotesMode = true};
    input.noteColors[3] = static_cast<int>(ColorId::Input);
    ISudokuState written;
    written.pushBackSudokuData({{open[0], white.toWord()}, {open[1], input.toWord()}}, NoCell, 0, 0);
    written.pushBackOperateData(open[2], CellState::number(7), 7, 7);
    const Bytes current = written.getSudokuStateData();
    // x, y, digits, mode: a cell of notes 2 and 6, then one of the number 9.
    const Bytes old =
        packValues<std::int32_t>(std::array{open[0].x, open[0].y, 0x22, 1, open[1].x, open[1].y, 0x100, 0});

    for (const test::TestLook look : test::boardTestLooks())
        for (const Bytes& history : {current, old}) {
            SCOPED_TRACE(testing::Message() << test::nameOf(look) << (history == old ? ", the old form" : ""));
            GameRecord save;
            save.setBlock(RecordBlock::Puzzle, puzzle.puzzle);
            save.setBlock(RecordBlock::Answer, puzzle.answer);
            save.setBlock(RecordBlock::History, history);
            ISudokuLayer& board = makeBoard(look, SudokuType::Standard, puzzle, &save);
            const auto undo = [&board, this] {
                EXPECT_TRUE(board.undo());
                advance(1);
                expectOwnColours(board, "undone");
            };
            if (history == old) {
                undo();
                EXPECT_EQ(board.getSudokuItem(open[1])->getCellState(), CellState::number(9));
                undo();
                EXPECT_EQ(board.getSudokuItem(open[0])->getCellState(), CellState::notes({2, 6}));
            } else {
                undo();
                EXPECT_EQ(board.getSudokuItem(open[2])->getCellState(), CellState::number(7));
                undo();
                const ISudokuItem& struck = *board.getSudokuItem(open[0]);
                EXPECT_EQ(struck.getCellState(), CellState::notes({1, 2}));
                EXPECT_TRUE(struck.isNoteBaseShow(3));
                EXPECT_EQ(struck.getNoteBaseColor(3), ColorId::Error);
                EXPECT_EQ(board.getSudokuItem(open[1])->getCellState(), CellState::notes({4}));
            }
            EXPECT_FALSE(board.undo());
        }
}

INSTANTIATE_TEST_SUITE_P(, LooksAgree, testing::ValuesIn(ConfigStringMgr::getFullGameList()),
                         [](const testing::TestParamInfo<SudokuType>& info) {
                             return ConfigStringMgr::getSudokuID(info.param);
                         });

} // namespace
} // namespace tilvaro
