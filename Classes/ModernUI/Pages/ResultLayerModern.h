#pragma once

#include "XUI/Interface/IXResultLayer.h"

namespace tilvaro {

/// The result window of the modern look: a paper card on a dimmed screen.
class ResultLayerModern : public IXResultLayer {
public:
    static ResultLayerModern* create() { return engine::create<ResultLayerModern>(); }

protected:
    void initUI() override;

private:
    void fillTopPanel(engine::Node& panel);
    void fillCard(engine::Node& card);
    void fillBottomPanel(engine::Node& panel);
};

} // namespace tilvaro
