/*
 * Fills a draggable sheet with rows from the top down and leaves closing to the sheet. Dismissing
 * it by code and the back key both go through the sheet, whose dismiss callback tells the owner.
 * The sheet must be set up by initUI before a row is added.
 */
#include "ModernUI/Pages/SettingPopLayer.h"

#include "ModernUI/Pages/SettingRows.h"
#include "SharedUI/DragSheet.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float SheetHeight = 1300;
constexpr float GripHeight = 94;

} // namespace

void SettingPopLayer::initUI() {
    _sheet = add<DragSheet>(DragSheet::Options{
        .size = {getContentSize().width, SheetHeight}, .gripHeight = GripHeight, .blocksWhileClosing = true});
    _sheet->setDismissCallback([this] { notify(_closeCallback, this); });
    _sheet->dismissOnTapAbove();
    _sheet->show();
    // Rows start right under the grip, at 1300 - 94 = 1206.
    _rowsBottom = SheetHeight - GripHeight;
}

void SettingPopLayer::addMenuRow(const std::string& icon, const std::string& text, NodeCallback onTap) {
    addRow(createMenuRow(icon, text, std::move(onTap)));
}

void SettingPopLayer::addSwitchRow(SettingSwitch setting, NodeCallback onFlipped) {
    addRow(createSettingRow(setting, std::move(onFlipped)));
}

// Moves the edge down by the row's height and sets the row on it: a first row 120 high lands at
// 1086. Nothing scrolls here, so the rows have to fit into 1206.
void SettingPopLayer::addRow(Node* row) {
    _rowsBottom -= row->getContentSize().height;
    row->setPositionY(_rowsBottom);
    _sheet->panel().addChild(row);
}

void SettingPopLayer::exitLayerWithAnimation() {
    _sheet->dismiss();
}

void SettingPopLayer::onBack(bool& handled) {
    _sheet->onBack(handled);
}

} // namespace tilvaro
