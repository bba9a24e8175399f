#pragma once

#include "Core/Names.h"
#include "Engine/Rendering/Image.h"
#include "Toolkit/ILayer.h"

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace tilvaro {

struct GameResult;

/// The window that ends a game: a picture of the board, a few facts, and what to do next. A look derives from it and
/// lays it out.
///
/// It leaves by exactly one of its three callbacks, which is to remove it.
class IXResultLayer : public ILayer {
public:
    // The names of two of the buttons.
    static constexpr const char* BackButton = "Button_back";
    static constexpr const char* SaveButton = "Button_save";

    /// Null for a look that is not built, or that has none.
    static IXResultLayer* createLayer(Look look);

    bool init();

    void setCallbackInterface(engine::NodeCallback back, engine::NodeCallback newGame, engine::NodeCallback restart);
    /// This is the picture shown first.
    void setSudokuImageWithAnswer(engine::Image image);
    void setSudokuImageWithoutAnswer(engine::Image image);
    void setGameName(const std::string& name);
    void enableNewGameButton(bool enable);

    /// All of the above at once, from what the game session says of a solved game.
    void setResult(const GameResult& result);

    // Each adds a fact, in the order of the calls.
    void setTime(int seconds);
    void setGameDifficulty(const std::string& name);
    void setLevel(int level);
    void setUseHint(int count);

    void onBack(bool& handled) override;

protected:
    /// Builds the window, and with it every node below.
    virtual void initUI() = 0;

    engine::Label* _gameName = nullptr;
    engine::Sprite* _picture = nullptr; ///< Each picture is stretched to the size that this is given.
    engine::Node* _factArea = nullptr;
    engine::Button* _backButton = nullptr;
    engine::Button* _restartButton = nullptr;
    engine::Button* _showHideAnswerButton = nullptr;
    engine::Button* _newGameButton = nullptr;
    engine::Button* _saveButton = nullptr;
    engine::Button* _shareButton = nullptr;

private:
    void onCreateUICompleted();

    // Each adds a row with its title, and returns the label for the value.
    engine::Label& addSpentTimeText();
    engine::Label& addGameDifficultyText();
    engine::Label& addLevelText();
    engine::Label& addUseHintText();
    engine::Label& addFact(const std::string& title);
    /// An empty row in the next free place of two columns.
    engine::Node& createInfoLayout();

    void setSudokuImage(const engine::Image& image);

    void onBack() { leave(_backCallback); }
    void onNewGame() { leave(_newGameCallback); }
    void onRestart() { leave(_restartCallback); }
    void leave(const engine::NodeCallback& callback);
    void onShowHideAnswer();
    void onSave();
    void onShare();

    engine::NodeCallback _backCallback;
    engine::NodeCallback _newGameCallback;
    engine::NodeCallback _restartCallback;
    engine::Image _imageWithAnswer;
    engine::Image _imageWithoutAnswer;
    const engine::Image* _shownImage = nullptr;
    int _factCount = 0;
    bool _answerShown = true;
    bool _leaving = false;
};

} // namespace tilvaro
