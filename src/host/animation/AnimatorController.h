#pragma once
// An animation state machine's data, read from a JSON file of the app's data folder:
// parameters (triggers and booleans), layers of states (length, looping, speed, animation
// events, a message sent when the state is left, a pose), transitions (on triggers, booleans,
// exit time, from a state or from any state) and poses (per body part offsets, rotations and
// scales over a state's time, and which sprite each slot shows).
//
//   {
//     "parameters": [ {"name": "Listen", "type": "trigger"}, {"name": "IsTalking", "type": "bool"}
//     ], "poses": { "idle": { "parts": { "body": [[0, 0,0, 0, 1,1], [0.5, 0,-6, 0, 1.03,0.97]] },
//                          "sprites": [ {"t": 0, "mouth": "mochi_mouth_closed"} ] } },
//     "layers": [ { "name": "Base Layer", "default": "Idle",
//       "states": [ {"name": "Idle", "length": 2, "loop": true, "pose": "idle",
//                    "events": [{"time": 0.5, "function": "Blink"}], "onExit": "IdleLeft"} ],
//       "transitions": [ {"from": "Any State", "to": "Idle", "conditions": [["Listen",
//       "trigger"]]},
//                        {"from": "Idle", "to": "Idle2", "exitTime": 1.0},
//                        {"from": "Idle2", "to": "Idle", "conditions": [["IsTalking", "false"]]} ]
//                        } ]
//   }
//
// Pose keys are [normalised time, dx, dy, rotation degrees, scale x, scale y] in the art's
// reference units (1 unit = 1 pixel of the 1080 x 1920 canvas, y down), relative to the part's
// resting place. Sprite keys hold from their time until the next key.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "host/core/Value.h"

namespace host {

enum class AnimatorParameterType { Trigger, Bool };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  bool defaultValue = false;
};

struct AnimatorCondition {
  enum class Mode { Trigger, True, False };
  int parameter = -1;
  Mode mode = Mode::Trigger;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalised time of the source state
  bool canTransitionToSelf = false;
};

struct AnimationEvent {
  float time = 0.0f;  // seconds into the state
  std::string function;
  Value argument;
};

struct PoseKey {
  float t = 0.0f;
  glm::vec2 offset{0.0f};
  float rotation = 0.0f;
  glm::vec2 scale{1.0f};
};

struct PoseTrack {
  std::string part;
  std::vector<PoseKey> keys;  // by time
};

struct SpriteKey {
  float t = 0.0f;
  std::vector<std::pair<std::string, std::string>> slots;  // slot → sprite name
};

struct PoseClip {
  std::string name;
  std::vector<PoseTrack> tracks;
  std::vector<SpriteKey> sprites;  // by time
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds at speed 1
  bool loop = false;
  float speed = 1.0f;
  std::vector<AnimationEvent> events;  // by time
  std::string onExit;                  // message sent to the object when the state is left
  int pose = -1;                       // index into poses, -1 none
};

struct AnimatorLayer {
  std::string name;
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  // in priority order
  int FindState(std::string_view name) const;
};

/// 0..1 within `state` after `time` seconds in it (wrapped for looping states, held at 1 after
/// the end of the others).
float StateProgress(const AnimatorState& state, float time);
/// A track's offset, rotation and scale at `progress`: linear between keys, the first key's
/// values before it and the last key's after it; the resting pose for a track without keys.
PoseKey SamplePoseTrack(const PoseTrack& track, float progress);

class AnimatorController {
 public:
  /// Parses a controller; null (logged with `source` and the reason) when it is not valid.
  static std::shared_ptr<const AnimatorController> Parse(std::string_view json,
                                                         const std::string& source);
  /// Reads and parses a file; null (logged) when it is missing or not valid.
  static std::shared_ptr<const AnimatorController> Load(const std::filesystem::path& file);

  const std::string& Source() const { return source_; }
  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  const std::vector<AnimatorLayer>& Layers() const { return layers_; }
  const std::vector<PoseClip>& Poses() const { return poses_; }
  int FindParameter(std::string_view name) const;

 private:
  std::string source_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayer> layers_;
  std::vector<PoseClip> poses_;
};

}  // namespace host
