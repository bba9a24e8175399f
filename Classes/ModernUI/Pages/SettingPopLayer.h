#pragma once

#include "XUI/Interface/IXPopSettingLayer.h"

namespace tilvaro {

class DragSheet;

/// The in-game settings of the modern look: a sheet that the back key, a tap above it or a drag down dismisses.
class SettingPopLayer : public IXPopSettingLayer {
public:
    static SettingPopLayer* create() { return engine::create<SettingPopLayer>(); }

    void exitLayerWithAnimation() override;
    void onBack(bool& handled) override;

protected:
    void initUI() override;
    void addMenuRow(const std::string& icon, const std::string& text, engine::NodeCallback onTap) override;
    void addSwitchRow(SettingSwitch setting, engine::NodeCallback onFlipped) override;

private:
    void addRow(engine::Node* row);

    DragSheet* _sheet = nullptr;
    float _rowsBottom = 0;
};

} // namespace tilvaro
