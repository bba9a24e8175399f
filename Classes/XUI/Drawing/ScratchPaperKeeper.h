#pragma once

#include "XUI/Drawing/IXScratchPaper.h"

#include <concepts>

namespace tilvaro {

/// Ties a scratch paper to the screen that opened it. The paper lies in the scene, so as to cover the top bar too; its
/// keeper is a child of the screen, and takes the paper along when the screen leaves.
class ScratchPaperKeeper : public engine::Node {
public:
    /// Shows the screen's own paper, made on first use, with a fresh picture of `board`.
    template <std::derived_from<IXScratchPaper> Paper>
    static void open(engine::Node& screen, engine::Node& board, const SharedPuzzle& puzzle) {
        auto* keeper = screen.getChildByName<ScratchPaperKeeper>(Name);
        if (!keeper)
            keeper = screen.add<ScratchPaperKeeper>(engine::make<Paper>());
        keeper->show(board, puzzle);
    }

    explicit ScratchPaperKeeper(IXScratchPaper* paper);

protected:
    void onEnter() override;
    void onExit() override;

private:
    static constexpr const char* Name = "ScratchPaperKeeper";

    void show(engine::Node& board, const SharedPuzzle& puzzle);

    engine::Retained<IXScratchPaper> _paper;
};

} // namespace tilvaro
