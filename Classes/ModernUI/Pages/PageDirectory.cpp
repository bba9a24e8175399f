#include "ModernUI/Pages/PageDirectory.h"

#include "ModernUI/Pages/SudokuSelectLayerModern.h"

namespace tilvaro::pages {

using namespace engine;

ILayer* createChooser(Size size) {
    return SudokuSelectLayerModern::createLayer(size);
}

ILayer* createCollections(Size /*size*/) {
    return nullptr;
}

ILayer* createTools(Size /*size*/) {
    return nullptr;
}

ILayer* createTrainingList(Size /*size*/) {
    return nullptr;
}

ILayer* createHistory(Size /*size*/) {
    return nullptr;
}

ILayer* createSettings(Size /*size*/) {
    return nullptr;
}

ILayer* createAppearance(Size /*size*/) {
    return nullptr;
}

ILayer* createLanguage(Size /*size*/) {
    return nullptr;
}

ILayer* createTutorial(Size /*size*/, SudokuType /*type*/) {
    return nullptr;
}

Node* createPrivacyConsent(const NodeCallback& /*agree*/, const NodeCallback& /*refuse*/) {
    return nullptr;
}

Node* createTrainingCompleted(const std::string& /*technique*/, const NodeCallback& /*back*/,
                              const NodeCallback& /*newGame*/) {
    return nullptr;
}

} // namespace tilvaro::pages
