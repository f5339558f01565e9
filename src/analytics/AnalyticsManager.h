#pragma once
// The analytics manager: builds the app's event identifiers and hands them to the analytics SDK,
// only while the parents' consent is stored: the preference "talking_analytics_enabled" holding 1.
// Without consent nothing is sent, written or queued for later.
//
// Identifiers are enumeration member names and texts joined with ":" and no spaces, the texts
// appended unchanged: "EnterScene:Splash", "Interaction:Talking:ButtonPressed:GameSelector",
// "GameCompleted:GameDrop".
//
// A process-wide object of the engine; main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "analytics/AnalyticsSdk.h"
#include "host/core/fwd.h"

namespace mochi {

class AnalyticsManager {
 public:
  /// Scenes; their member names are sent as text.
  enum class Scene : std::int32_t {
    Talking = 0,
    Music = 1,
    Dance = 2,
    GameHearts = 3,
    GameDrop = 4,
    Photos = 5,
    Collection = 6,
    Splash = 7,
    Puzzle = 8,
  };

  /// Kinds of interaction; member names are sent as text. 5 is reserved and never sent.
  enum class InteractionType : std::int32_t {
    ButtonPressed = 0,
    AnimationTriggered = 1,
    TubeSongSelected = 2,
    DanceSelected = 3,
    SongPlayed = 4,
    DifficultyModeSelected = 6,
    PhotoTaken = 7,
  };

  /// The preference key of the consent flag; 1 means on, anything else (or nothing) off.
  static constexpr const char* AnalyticsEnabledTag = "talking_analytics_enabled";

  /// The engine's analytics manager, created on first use and kept as long as the engine.
  static AnalyticsManager& Manager();

  /// Use Manager(). Sends through the file SDK (FileAnalyticsSdk) of `engine`.
  explicit AnalyticsManager(host::Engine& engine);
  ~AnalyticsManager();
  AnalyticsManager(const AnalyticsManager&) = delete;
  AnalyticsManager& operator=(const AnalyticsManager&) = delete;

  /// Initialises the SDK, whatever the consent says.
  void Initialize();
  /// The stored consent, read from the preference store on every call.
  bool IsAnalyticsActive() const;
  /// Stores 1 (true) or 0 (false) as the consent.
  void ToggleAnalytics(bool active);

  /// "EnterScene:" + scene.
  void SendEnterSceneEvent(Scene scene);
  /// "Interaction:" + scene + ":" + type + ":" + interaction.
  void SendInteractionEvent(Scene scene, InteractionType interactionType,
                            const std::string& interaction);
  /// eventName + ":" + scene.
  void SendDesignEvent(const std::string& eventName, Scene scene);
  /// Passed to the SDK unchanged.
  void SendResourceEvent(ResourceFlowType flowType, const std::string& currency, float amount,
                         const std::string& itemType, const std::string& itemId);
  /// Passed to the SDK unchanged; levels after the first may be empty.
  void SendProgressionEvent(ProgressionStatus progressionStatus, const std::string& progression01,
                            const std::string& progression02, const std::string& progression03,
                            int score);

  /// Member names as sent; empty for a number without a member.
  static std::string_view SceneName(Scene scene);
  static std::string_view InteractionTypeName(InteractionType type);

  /// Replaces the SDK (a platform's own analytics service); the old one is dropped.
  void UseSdk(std::unique_ptr<AnalyticsSdk> sdk);
  AnalyticsSdk& Sdk() { return *sdk_; }

 private:
  host::Engine& engine_;
  std::unique_ptr<AnalyticsSdk> sdk_;
};

}  // namespace mochi
