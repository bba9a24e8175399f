/*
 * Takes advertisement events, each with an id, and passes them to AdSupport on the main thread by
 * way of post.
 */
#include "Core/Platform/AdEvents.h"

#include "Core/Platform/AdSupport.h"
#include "Engine/Base/Tasks.h"

namespace tilvaro {
namespace {

void post(void (AdSupport::*handler)(const std::string&), std::string id) {
    // The task owns the id and looks AdSupport up when it runs, so an instance destroyed in the
    // meantime is not used.
    engine::tasks::postToMain([handler, id = std::move(id)] { (AdSupport::getInstance()->*handler)(id); });
}

} // namespace

void onAdLoadSuccessJava(std::string id) {
    post(&AdSupport::onAdLoadSuccess, std::move(id));
}

void onAdLoadFailedJava(std::string id) {
    post(&AdSupport::onAdLoadFailed, std::move(id));
}

void onAdClickedJava(std::string id) {
    post(&AdSupport::onAdClicked, std::move(id));
}

void onAdClosedJava(std::string id) {
    post(&AdSupport::onAdClosed, std::move(id));
}

void onAdShowedJava(std::string id) {
    post(&AdSupport::onAdShowed, std::move(id));
}

void onRewardAdCompletedJava(std::string id) {
    post(&AdSupport::onRewardAdCompleted, std::move(id));
}

} // namespace tilvaro
