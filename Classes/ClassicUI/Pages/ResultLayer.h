#pragma once

#include "ClassicUI/Widgets/IPage.h"
#include "Core/Names.h"
#include "Engine/Rendering/Image.h"

#include <array>
#include <optional>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace tilvaro {

class CommonButton;
class ShareLayer;
struct GameResult;

/// The classic page after a solved game: a picture of the board, with or without its answer, what the game was and
/// how it went, and buttons to restart it, show or hide the answer, start another, share the picture and go back.
/// Its owner gives the values and decides where the three callbacks lead.
class ResultLayer : public IPage {
public:
    /// The lines that a page may show; which ones depends on the game mode.
    enum class Item { Variant, GameMode, Time, Difficulty, Ranking, Level, Hints };

    static constexpr float ContentHeight = 930;
    static constexpr engine::Size PictureArea{560, 560};

    static ResultLayer* create(SudokuGameMode mode, SudokuType type, engine::Size size);

    bool init() { return IPage::init(); }

    void setCallbackInterface(engine::NodeCallback back, engine::NodeCallback restart, engine::NodeCallback newGame);

    void setSudokuImageWithAnswer(const engine::Image& image);
    void setSudokuImageWithoutAnswer(const engine::Image& image);
    void setGameName(const char* text) { setValue(Item::Variant, text); }
    void setGameMode(const char* text) { setValue(Item::GameMode, text); }
    void setGameDifficulty(const char* text) { setValue(Item::Difficulty, text); }
    void setTime(int seconds);
    void setUseHint(int hints) { setValue(Item::Hints, std::to_string(hints)); }
    void setLevel(int level) { setValue(Item::Level, std::to_string(level)); }
    void setRanking(int ranking) { setValue(Item::Ranking, std::to_string(ranking)); }
    /// The pictures and values of a solved game, each on its line where the page has one. The callbacks are the
    /// owner's to set.
    void show(const GameResult& result);

    /// Switches between the pictures with and without the answer.
    void onShowAnswer();
    /// Opens the share card over the page, with the picture shown now.
    void onExport();
    void onTopMenu(bool& handled) override;
    void onSideSlided(SideSlideDirection direction) override;

    /// Null for an item that this game mode does not show.
    engine::Label* getValueLabel(Item item) const { return _values[static_cast<std::size_t>(item)]; }
    bool isShowingAnswer() const { return _showingAnswer; }
    CommonButton* getAnswerButton() const { return _answerButton; }
    engine::Sprite* getPicture() const { return _picture; }
    ShareLayer* getShareLayer() const { return _shareLayer; }

private:
    void initData(SudokuGameMode mode, SudokuType type, engine::Size size);
    void initUI();
    void addItem(engine::Node& block, Item item);
    CommonButton* addButton(engine::Node& bar, const std::string& text, engine::Vec2 position,
                            engine::NodeCallback callback);
    void setValue(Item item, const std::string& text);
    void setSudokuImage(const engine::Image& image, bool withAnswer);

    SudokuGameMode _mode = SudokuGameMode::Practise;
    SudokuType _type = SudokuType::Standard;
    engine::Size _size;
    engine::NodeCallback _backCallback;
    engine::NodeCallback _restartCallback;
    engine::NodeCallback _newGameCallback;
    std::array<engine::Label*, 7> _values{};
    int _itemCount = 0;
    engine::Sprite* _picture = nullptr;
    CommonButton* _answerButton = nullptr;
    ShareLayer* _shareLayer = nullptr;
    std::optional<engine::Image> _withAnswer;
    std::optional<engine::Image> _withoutAnswer;
    bool _showingAnswer = true;
};

} // namespace tilvaro
