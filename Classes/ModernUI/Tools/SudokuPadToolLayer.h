#pragma once

#include "Engine/Scene/Layer.h"

namespace tilvaro {

/// The editor's row of three buttons, which are centred on its lower edge.
class SudokuPadToolLayer : public engine::Layer {
public:
    static SudokuPadToolLayer* create() { return engine::make<SudokuPadToolLayer>(); }
    SudokuPadToolLayer();

    // Each is told the row.
    engine::NodeCallback _undo;
    engine::NodeCallback _autoCandidatesCallback;

private:
    void addButton(int place, const std::string& caption, const std::string& icon,
                   const engine::NodeCallback& callback);
};

} // namespace tilvaro
