#pragma once

#include "Engine/Scene/Layer.h"

namespace tilvaro {

/// The table behind every page: a cream ground, its paper grain, and loose tiles along the edges.
class RootBackground : public engine::ColorLayer {
public:
    static constexpr engine::Color Ground{253, 248, 230};

    RootBackground();

    /// Loads the tiles in the background; each fades in when it arrives.
    void initBackgroundElem();
    void fadePaperTo(int opacity);
    /// The tiles stay stronger than the paper.
    void fadeAllTo(int opacity);

private:
    engine::Node* _paper;
    std::vector<engine::Node*> _blocks;
};

} // namespace tilvaro
