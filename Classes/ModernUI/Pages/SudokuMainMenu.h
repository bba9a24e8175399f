/*
 * Passes what the player picks on the start page on to its owner through four stored callbacks.
 * The owner creates the page with createLayer and then sets one callback per choice. Each private
 * handler hands its callback and the page itself to notify, so the page needs no knowledge of the
 * screens behind it.
 */
#pragma once

#include "Toolkit/Callback.h"
#include "Toolkit/ILayer.h"

namespace tilvaro {

/// The first page: the title, a sample board and four buttons. The root decides what they open.
class SudokuMainMenu : public ILayer {
public:
    static SudokuMainMenu* createLayer(engine::Size size) { return engine::create<SudokuMainMenu>(size); }
    bool init(engine::Size size);

    // Taken by value and moved in, so the page keeps its own copy and the caller's may go.
    void setStartCallback(engine::NodeCallback callback) { _startCallback = std::move(callback); }
    void setCollectionCallback(engine::NodeCallback callback) { _collectionCallback = std::move(callback); }
    void setToolsCallback(engine::NodeCallback callback) { _toolsCallback = std::move(callback); }
    void setSudokuSkillCallback(engine::NodeCallback callback) { _sudokuSkillCallback = std::move(callback); }

    TOP_LEFT_BUTTON_TYPE getTopLeftButtonType() const override { return TOP_LEFT_BUTTON_TYPE::History; }
    TOP_RIGHT_BUTTON_TYPE getTopRightButtonType() const override { return TOP_RIGHT_BUTTON_TYPE::Setting; }

private:
    void onStart() { notify(_startCallback, this); }
    void onCollection() { notify(_collectionCallback, this); }
    void onTools() { notify(_toolsCallback, this); }
    void onSudokuSkill() { notify(_sudokuSkillCallback, this); }

    engine::NodeCallback _startCallback;
    engine::NodeCallback _collectionCallback;
    engine::NodeCallback _toolsCallback;
    engine::NodeCallback _sudokuSkillCallback;
};

} // namespace tilvaro
