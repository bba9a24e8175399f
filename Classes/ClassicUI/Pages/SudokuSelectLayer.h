#pragma once

#include "ClassicUI/Widgets/IPage.h"
#include "Core/Names.h"

#include <functional>
#include <map>
#include <vector>

namespace tilvaro {

class ISudokuLayer;
class MenuListEx;

/// Where the classic look starts a game: the variants down the left, a sample of the chosen one on a small board, and
/// the difficulties below it. A difficulty starts a game of the chosen variant.
class SudokuSelectLayer : public IPage {
public:
    using StartCallback = std::function<void(SudokuType, SudokuDifficulty, int level)>;

    static constexpr float MenuWidth = 160;
    static constexpr float DifficultyHeight = 500;

    static SudokuSelectLayer* create(engine::Size size) { return engine::create<SudokuSelectLayer>(size); }

    /// The variants that the classic look can play, in the order of the game list.
    static std::vector<SudokuType> getSudokuList();

    bool init(engine::Size size);

    void setCallbackInterface(engine::NodeCallback back, StartCallback start);
    void onSudokuSelected(SudokuType type);
    void onTopMenu(bool& handled) override;
    void showScroll(bool show, float duration);

    SudokuType getSelectedType() const { return _selectedType; }
    ISudokuLayer* getPreview() const { return _preview; }
    /// The previews built so far, by variant.
    const std::map<SudokuType, ISudokuLayer*>& getPreviews() const { return _previews; }
    MenuListEx* getSudokuMenu() const { return _sudokuMenu; }
    MenuListEx* getDifficultyMenu() const { return _difficultyMenu; }
    engine::Node* getPreviewContainer() const { return _previewContainer; }

private:
    void initUI();
    void initSudokuMenu();
    void initDifficultyMenu();
    void repositionUI();
    static void fillPreview(ISudokuLayer& board, SudokuType type);

    engine::Size _size;
    float _previewSide = 0;
    engine::Node* _content = nullptr;
    engine::Node* _right = nullptr;
    engine::Node* _previewContainer = nullptr;
    MenuListEx* _sudokuMenu = nullptr;
    MenuListEx* _difficultyMenu = nullptr;
    ISudokuLayer* _preview = nullptr;
    std::map<SudokuType, ISudokuLayer*> _previews;
    SudokuType _selectedType = SudokuType::Standard;
    engine::NodeCallback _backCallback;
    StartCallback _startCallback;
};

} // namespace tilvaro
