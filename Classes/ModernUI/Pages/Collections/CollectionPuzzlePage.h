#pragma once

#include "Core/Storage/GameRecord.h"
#include "Generator/GenerationTicket.h"
#include "ModernUI/Pages/TitledPage.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace tilvaro {

class PreviewBoard;

/// A page that shows a puzzle of a collection before it is played: the board, a line of text, and buttons below.
class CollectionPuzzlePage : public TitledPage {
public:
    PreviewBoard& preview() const { return *_preview; }

    void onShare(bool& handled) override;

protected:
    static constexpr float ButtonHeight = 88;

    CollectionPuzzlePage(SudokuType type, engine::Size size);
    void onExit() override;

    SudokuType getCollectionType() const { return _type; }
    void setPageText(const std::string& text);
    /// `center` is measured from the left end of the button bar's lower edge.
    engine::Button* addButton(const std::string& title, float width, engine::Vec2 center,
                              std::function<void()> clicked);

    /// Asks for a level's puzzle. The board stays as it is until `updateSudokuData` is given the newest one asked for.
    void requestPuzzle(int level);
    /// Shows the last game if there is a sound one, else the bare puzzle.
    virtual void updateSudokuData(const PuzzleData& puzzle);
    /// The last game, finished or not, of the puzzle on show.
    virtual std::optional<GameRecord> getLastGame() const;
    bool showLastGame();
    /// Continues the last game if it is unfinished, else starts the level anew.
    void play(SudokuDifficulty difficulty, int level) const;

private:
    SudokuType _type;
    PreviewBoard* _preview = nullptr;
    engine::Label* _pageText = nullptr;
    engine::Node* _buttonBar = nullptr;
    GenerationTicket _request;
};

} // namespace tilvaro
