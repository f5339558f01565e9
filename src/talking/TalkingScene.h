#pragma once
// The home scene "TalkingScene": the home room seen through the main camera, Mochi (BuildMochi:
// rig, pose, hit volumes, particles and helpers) on the rug, the canvas over it all, the effects
// channel, the talking channel routed into the talking mixer, the voice loop and the touch
// reactions. BuildTalkingScene calls one builder per part; later parts of the home scene
// (controller, UI) come as builders of their own.

#include "host/core/fwd.h"

namespace mochi {

/// Scene data of the home scene's voice.
struct TalkingVoiceSettings {
  /// Pitch raise of the played-back voice in semitones (tempo kept).
  float pitchSemitones = 8.0f;
  /// Gain after the pitch shift in dB ("TalkVolume"); the voice loop sets 10 on SDK levels > 23.
  float talkVolumeDb = 0.0f;
};

/// The talking folder's entry: registers "TalkingScene".
void RegisterTalkingScene(host::SceneManager& scenes);
/// Builds the home scene's objects into the engine (the registered builder).
void BuildTalkingScene(host::Engine& engine);

}  // namespace mochi
