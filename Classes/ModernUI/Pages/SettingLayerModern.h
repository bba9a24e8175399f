#pragma once

#include "ModernUI/Pages/TitledPage.h"

namespace tilvaro {

/// Every setting in one scrolling list, with the ways to the pages that hang from it.
class SettingLayerModern : public TitledPage {
public:
    static SettingLayerModern* createLayer(engine::Size size) { return engine::make<SettingLayerModern>(size); }
    explicit SettingLayerModern(engine::Size size);

private:
    void addHeading(const std::string& text);
    void addRow(engine::Node* row);
    void addPageRow(const std::string& icon, const std::string& text, ILayer* (*createPage)(engine::Size));
    void addMoreFunctions();
    void moveRowsIntoView();

    engine::Node* _rows; ///< They hang down from its origin.
    float _rowsHeight = 0;
};

} // namespace tilvaro
