#pragma once

#include "XUI/Interface/IXResultLayer.h"

namespace tilvaro {

/// The result window of the paper look: a sheet of paper on a dimmed screen, with the board's picture in a frame,
/// round buttons above and below it.
class ResultLayerPaper : public IXResultLayer {
public:
    static constexpr engine::Size WindowSize{650, 920};
    static constexpr float TopHeight = 88;
    static constexpr float BottomHeight = 168;

    static ResultLayerPaper* create() { return engine::create<ResultLayerPaper>(); }

protected:
    void initUI() override;

private:
    void fillTopBar(engine::Node& bar);
    void fillWindow(engine::Node& window);
    void fillBottomBar(engine::Node& bar);
    /// The paper, its top band and the frame's mount, under the screen's light.
    static engine::Node* createWindow();
};

} // namespace tilvaro
