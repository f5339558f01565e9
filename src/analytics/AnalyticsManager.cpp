/*
 * Turns the app's events into identifiers and passes them to the SDK that the manager owns, a
 * FileAnalyticsSdk until UseSdk replaces it. The Send methods read the stored consent first, so a
 * toggle takes effect at the next event. Those that take a scene then look up its name in a table
 * and stop if there is none. Initialize() does not look at the consent, and it has to reach the
 * SDK before events do, since an SDK does not send what it is given earlier.
 */
#include "analytics/AnalyticsManager.h"

#include "analytics/FileAnalyticsSdk.h"
#include "host/core/Engine.h"
#include "host/core/EnumNames.h"
#include "host/io/Preferences.h"
#include "host/os/Log.h"

namespace mochi {

AnalyticsManager& AnalyticsManager::Manager() {
  return host::Engine::Current().Global<AnalyticsManager>();
}

AnalyticsManager::AnalyticsManager(host::Engine& engine)
    : engine_(engine), sdk_(std::make_unique<FileAnalyticsSdk>(engine)) {}

AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::Initialize() {
  sdk_->Initialize();
}

// A missing key reads as 0, so a fresh install sends nothing until ToggleAnalytics(true) has
// stored a 1.
bool AnalyticsManager::IsAnalyticsActive() const {
  return engine_.Prefs().GetInt(AnalyticsEnabledTag, 0) == 1;
}

void AnalyticsManager::ToggleAnalytics(bool active) {
  engine_.Prefs().SetInt(AnalyticsEnabledTag, active ? 1 : 0);
}

// These texts end up in the identifiers, so changing one changes the events that are sent. A new
// scene needs a row here, or its events are logged and dropped.
constexpr host::EnumName<AnalyticsManager::Scene> kSceneNames[] = {
    {AnalyticsManager::Scene::Talking, "Talking"},
    {AnalyticsManager::Scene::Music, "Music"},
    {AnalyticsManager::Scene::Dance, "Dance"},
    {AnalyticsManager::Scene::GameHearts, "GameHearts"},
    {AnalyticsManager::Scene::GameDrop, "GameDrop"},
    {AnalyticsManager::Scene::Photos, "Photos"},
    {AnalyticsManager::Scene::Collection, "Collection"},
    {AnalyticsManager::Scene::Splash, "Splash"},
    {AnalyticsManager::Scene::Puzzle, "Puzzle"},
};

std::string_view AnalyticsManager::SceneName(Scene scene) {
  // The empty fallback is what CheckedSceneName takes as "no such scene".
  return host::NameOf(kSceneNames, scene, {});
}

// There is no row for 5, so that number gets an empty name and SendInteractionEvent refuses it.
constexpr host::EnumName<AnalyticsManager::InteractionType> kInteractionTypeNames[] = {
    {AnalyticsManager::InteractionType::ButtonPressed, "ButtonPressed"},
    {AnalyticsManager::InteractionType::AnimationTriggered, "AnimationTriggered"},
    {AnalyticsManager::InteractionType::TubeSongSelected, "TubeSongSelected"},
    {AnalyticsManager::InteractionType::DanceSelected, "DanceSelected"},
    {AnalyticsManager::InteractionType::SongPlayed, "SongPlayed"},
    {AnalyticsManager::InteractionType::DifficultyModeSelected, "DifficultyModeSelected"},
    {AnalyticsManager::InteractionType::PhotoTaken, "PhotoTaken"},
};

std::string_view AnalyticsManager::InteractionTypeName(InteractionType type) {
  return host::NameOf(kInteractionTypeNames, type, {});
}

namespace {
/// The name of `scene`, or empty after logging that the event is not sent.
std::string_view CheckedSceneName(AnalyticsManager::Scene scene) {
  std::string_view name = AnalyticsManager::SceneName(scene);
  if (name.empty()) {
    host::LogError("Analytics event not sent: scene " + std::to_string(static_cast<int>(scene)) +
                   " does not exist");
  }
  return name;
}
}  // namespace

void AnalyticsManager::SendEnterSceneEvent(Scene scene) {
  // The consent comes before the name check, so without it a wrong scene is not logged either.
  if (!IsAnalyticsActive()) return;
  std::string_view name = CheckedSceneName(scene);
  if (name.empty()) return;
  sdk_->DesignEvent("EnterScene:" + std::string(name));
}

void AnalyticsManager::SendInteractionEvent(Scene scene, InteractionType interactionType,
                                            const std::string& interaction) {
  if (!IsAnalyticsActive()) return;
  std::string_view name = CheckedSceneName(scene);
  if (name.empty()) return;
  std::string_view type = InteractionTypeName(interactionType);
  if (type.empty()) {
    host::LogError("Analytics event not sent: interaction type " +
                   std::to_string(static_cast<int>(interactionType)) + " does not exist");
    return;
  }
  // The interaction goes in as it is: a ":" inside it adds a further level to the identifier.
  sdk_->DesignEvent("Interaction:" + std::string(name) + ":" + std::string(type) + ":" +
                    interaction);
}

void AnalyticsManager::SendDesignEvent(const std::string& eventName, Scene scene) {
  if (!IsAnalyticsActive()) return;
  std::string_view name = CheckedSceneName(scene);
  if (name.empty()) return;
  sdk_->DesignEvent(eventName + ":" + std::string(name));
}

void AnalyticsManager::SendResourceEvent(ResourceFlowType flowType, const std::string& currency,
                                         float amount, const std::string& itemType,
                                         const std::string& itemId) {
  if (!IsAnalyticsActive()) return;
  // There is no scene to check here; the SDK makes its own identifier from the arguments.
  sdk_->ResourceEvent(flowType, currency, amount, itemType, itemId);
}

void AnalyticsManager::SendProgressionEvent(ProgressionStatus progressionStatus,
                                            const std::string& progression01,
                                            const std::string& progression02,
                                            const std::string& progression03, int score) {
  if (!IsAnalyticsActive()) return;
  sdk_->ProgressionEvent(progressionStatus, progression01, progression02, progression03, score);
}

void AnalyticsManager::UseSdk(std::unique_ptr<AnalyticsSdk> sdk) {
  // Refusing null keeps sdk_ set for the manager's whole life, which Sdk() and the Send methods
  // rely on when they dereference it.
  if (!sdk) {
    host::LogError("AnalyticsManager: no SDK given; keeping the current one");
    return;
  }
  // The old SDK is destroyed here, so references obtained from Sdk() end with it. The new one is
  // not initialised by this call.
  sdk_ = std::move(sdk);
}

}  // namespace mochi
