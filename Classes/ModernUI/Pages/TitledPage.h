#pragma once

#include "Toolkit/ILayer.h"

namespace tilvaro {

/// A page to read or to choose from: a fixed title between the back and share buttons, over a faint background.
class TitledPage : public ILayer {
public:
    std::string getTitle() const override { return _title; }
    TOP_RIGHT_BUTTON_TYPE getTopRightButtonType() const override { return TOP_RIGHT_BUTTON_TYPE::Share; }
    int getLayerOpacity() const override { return FaintBackground; }

protected:
    TitledPage(engine::Size size, std::string title) : _title(std::move(title)) { ILayer::setContentSize(size); }

private:
    std::string _title;
};

} // namespace tilvaro
