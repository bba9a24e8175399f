/*
 * Turns each request for a page into a call of one concrete class's static factory, and hands the
 * result back as a plain ILayer or Node, so that callers compile without the page classes. The
 * pages that need only a size share one signature, the one that the function pointer of
 * `MainLayerModern::open` has; the tutorial also needs a type and cannot be passed that way. The
 * two windows at the end get their callbacks here, before the caller adds them to the scene.
 */
#include "ModernUI/Pages/PageDirectory.h"

#include "ModernUI/Pages/AboutLayerModern.h"
#include "ModernUI/Pages/AppearanceSelectLayer.h"
#include "ModernUI/Pages/Collections/SudokuCollectionLayerModern.h"
#include "ModernUI/Pages/HistoryLayerModern.h"
#include "ModernUI/Pages/KeyboardSelectLayer.h"
#include "ModernUI/Pages/LanguageSelectLayer.h"
#include "ModernUI/Pages/PrivacyLayer.h"
#include "ModernUI/Pages/SettingLayerModern.h"
#include "ModernUI/Pages/SudokuSelectLayerModern.h"
#include "ModernUI/Pages/Training/SudokuSkillListLayer.h"
#include "ModernUI/Pages/Training/TrainCompletedLayer.h"
#include "ModernUI/Pages/TutorialLayerModern.h"
#include "ModernUI/Tools/SudokuLabLayer.h"

namespace tilvaro::pages {

using namespace engine;

ILayer* createChooser(Size size) {
    return SudokuSelectLayerModern::createLayer(size);
}

ILayer* createCollections(Size size) {
    return SudokuCollectionLayerModern::createLayer(size);
}

ILayer* createTools(Size size) {
    return SudokuLabLayer::createLayer(size);
}

ILayer* createTrainingList(Size size) {
    return SudokuSkillListLayer::createLayer(size);
}

ILayer* createHistory(Size size) {
    return HistoryLayerModern::createLayer(size);
}

ILayer* createSettings(Size size) {
    return SettingLayerModern::createLayer(size);
}

ILayer* createAppearance(Size size) {
    return AppearanceSelectLayer::createLayer(size);
}

ILayer* createLanguage(Size size) {
    return LanguageSelectLayer::createLayer(size);
}

ILayer* createKeyboard(Size size) {
    return KeyboardSelectLayer::createLayer(size);
}

ILayer* createAbout(Size size) {
    return AboutLayerModern::createLayer(size);
}

ILayer* createTutorial(Size size, SudokuType type) {
    return TutorialLayerModern::createLayer(size, type);
}

// The page looks up its callbacks only when a button is tapped, so it is soon enough to set them
// after it has built itself.
Node* createPrivacyConsent(const NodeCallback& agree, const NodeCallback& refuse) {
    PrivacyLayer* page = PrivacyLayer::create();
    page->setCallbackInterface(agree, refuse);
    return page;
}

// Expects the technique's display name, not its number; `GameSession` looks that up in
// `HintString` first.
Node* createTrainingCompleted(const std::string& technique, const NodeCallback& back, const NodeCallback& newGame) {
    TrainCompletedLayer* dialog = TrainCompletedLayer::create();
    dialog->setContent(technique);
    dialog->setCallbackInterface(back, newGame);
    return dialog;
}

} // namespace tilvaro::pages
