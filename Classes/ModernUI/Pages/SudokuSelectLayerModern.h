/*
 * Keeps the state of a page that shows one variant at a time. _type names the variant on show,
 * _index the place the arrows count from, and _previews the boards built so far. showSudokuLayer
 * changes all three, so other methods go through it instead of setting them. The node pointers and
 * the title are filled by init, which must succeed before anything is shown.
 */
#pragma once

#include "Core/Names.h"
#include "Toolkit/ILayer.h"
#include "Toolkit/IVariantChooser.h"
#include "Toolkit/SlidingTitle.h"

#include <map>

namespace engine {
class Button;
}

namespace tilvaro {

class NodeFinder;
class PreviewBoard;

/// The chooser: one variant at a time, with its last game or a sample, and a button for each difficulty.
class SudokuSelectLayerModern : public ILayer, public IVariantChooser {
public:
    static SudokuSelectLayerModern* createLayer(engine::Size size) {
        return engine::create<SudokuSelectLayerModern>(size);
    }
    bool init(engine::Size size);

    SudokuType getSudokuType() const override { return _type; }
    /// Turns to a variant; the arrows go on from there if it is in the list.
    void showSudokuLayer(SudokuType type);

    void onTutorial(bool& handled) override;
    void onBack(bool& handled) override;
    void updateLayer() override;
    TOP_RIGHT_BUTTON_TYPE getTopRightButtonType() const override { return TOP_RIGHT_BUTTON_TYPE::Tutorial; }
    int getLayerOpacity() const override { return FaintBackground; }
    bool isSaveEnergyMode() const override { return false; }

private:
    struct Preview {
        // A child of _previewPanel, not owned here; null until the variant is first shown.
        PreviewBoard* view = nullptr;
        // True when the board shows a saved game that is not yet finished.
        bool canContinue = false;
    };

    bool initUI();
    void initSudokuListData();
    void initTitle(NodeFinder& find, const engine::Node* panel);
    void initView(NodeFinder& find, const engine::Node* panel);
    void initDifficulties(NodeFinder& find, const engine::Node* panel);
    void initMoreButton(NodeFinder& find, const engine::Node* panel);

    static void updateSudokuData(SudokuType type, Preview& preview);
    void setTitle(const std::string& title);

    // One place back is size - 1 places forward, because step wraps around.
    void onPrev() { step(_gameList.size() - 1); }
    void onNext() { step(1); }
    void step(size_t places);
    void onEasy() const { startGame(SudokuDifficulty::Easy); }
    void onMedium() const { startGame(SudokuDifficulty::Medium); }
    void onHard() const { startGame(SudokuDifficulty::Hard); }
    void onExpert() const { startGame(SudokuDifficulty::Expert); }
    void startGame(SudokuDifficulty difficulty) const;
    void onContinue();
    void onMoreSudoku();

    std::vector<SudokuType> _gameList;
    // Stays at the last listed variant while one from outside the list is on show.
    size_t _index = 0;
    SudokuType _type = SudokuType::Unknown;
    std::map<SudokuType, Preview> _previews; // Built on first show, and kept.

    // Empty until initTitle has found both labels.
    std::optional<SlidingTitle> _title;
    engine::Node* _previewPanel = nullptr;
    engine::Button* _continueButton = nullptr;
};

} // namespace tilvaro
