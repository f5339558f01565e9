#pragma once
// The home scene "TalkingScene": the home room seen through the main camera, Mochi's rig posed by
// its state machine (MochiPose) with its hit volumes and event helpers, the particle effects,
// the effects channel, the talking channel routed into the talking mixer, the voice loop, the
// touch reactions and the canvas over it all. Later parts of the home scene (controller, UI) are
// added in BuildTalkingScene, section by section.

namespace host {
class Engine;
}

namespace mochi {

/// Scene data of the home scene's voice.
struct TalkingVoiceSettings {
  /// Pitch raise of the played-back voice in semitones (tempo kept).
  float pitchSemitones = 8.0f;
  /// Gain after the pitch shift in dB ("TalkVolume"); the voice loop sets 10 on SDK levels > 23.
  float talkVolumeDb = 0.0f;
};

/// Registers "TalkingScene" on the engine's scenes.
void RegisterTalkingScene(host::Engine& engine);
/// Builds the home scene's objects into the engine (the registered builder).
void BuildTalkingScene(host::Engine& engine);

}  // namespace mochi
