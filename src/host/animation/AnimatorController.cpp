/*
 * Turns the JSON text of a state machine into a finished AnimatorController and works out poses
 * for a given moment. Parse resolves names to indices as it reads, so the order matters:
 * parameters and poses come before the layers, and a layer's states before its default state and
 * transitions. Problems in the data, found here or by the JSON library, leave by exception and end
 * in Parse's two handlers, so a caller gets either a complete controller or null. StateProgress
 * and SamplePoseTrack keep no state; the second relies on the key order that ParsePose sets up.
 */
#include "host/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "host/os/Log.h"

namespace host {

namespace {

using nlohmann::json;

// Not derived from std::exception, so Parse catches it separately from the JSON library's errors.
struct ParseError {
  std::string what;
};

[[noreturn]] void Fail(std::string what) {
  throw ParseError{std::move(what)};
}

// The integer test must come before the general number test, which is true for integers too: 3
// arrives as an int, 3.0 as a float. Null, arrays and objects give a default Value.
Value ArgumentOf(const json& j) {
  if (j.is_boolean()) return Value(j.get<bool>());
  if (j.is_number_integer()) return Value(j.get<int>());
  if (j.is_number()) return Value(j.get<float>());
  if (j.is_string()) return Value(j.get<std::string>());
  return {};
}

// Sorts keys by time after reading, so the file may list them in any order. A value of the wrong
// JSON type throws from get() and makes the whole controller fail, not just this pose.
PoseClip ParsePose(const std::string& name, const json& j) {
  PoseClip pose;
  pose.name = name;
  if (j.contains("parts")) {
    for (const auto& [part, keys] : j.at("parts").items()) {
      PoseTrack track;
      track.part = part;
      for (const json& k : keys) {
        if (!k.is_array() || k.size() != 6)
          Fail("pose '" + name + "' part '" + part + "': a key is [t, dx, dy, rotation, sx, sy]");
        track.keys.push_back({k[0].get<float>(),
                              {k[1].get<float>(), k[2].get<float>()},
                              k[3].get<float>(),
                              {k[4].get<float>(), k[5].get<float>()}});
      }
      std::sort(track.keys.begin(), track.keys.end(),
                [](const PoseKey& a, const PoseKey& b) { return a.t < b.t; });
      pose.tracks.push_back(std::move(track));
    }
  }
  if (j.contains("sprites")) {
    for (const json& k : j.at("sprites")) {
      SpriteKey key;
      key.t = k.value("t", 0.0f);
      for (const auto& [slot, sprite] : k.items()) {
        // The time sits in the same object as the slots, so "t" is skipped here and cannot serve
        // as a slot name.
        if (slot != "t") key.slots.emplace_back(slot, sprite.get<std::string>());
      }
      pose.sprites.push_back(std::move(key));
    }
    std::sort(pose.sprites.begin(), pose.sprites.end(),
              [](const SpriteKey& a, const SpriteKey& b) { return a.t < b.t; });
  }
  return pose;
}

}  // namespace

// Linear search. Its -1 for "not found" equals AnimatorTransition::kAnyState, so a caller must
// tell the two apart itself.
int AnimatorLayer::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text,
                                                                    const std::string& source) {
  auto c = std::shared_ptr<AnimatorController>(new AnimatorController());
  c->source_ = source;
  try {
    const json j = json::parse(text);
    for (const json& p : j.at("parameters")) {
      AnimatorParameter param;
      param.name = p.at("name").get<std::string>();
      const std::string type = p.at("type").get<std::string>();
      if (type == "trigger") {
        param.type = AnimatorParameterType::Trigger;
      } else if (type == "bool") {
        param.type = AnimatorParameterType::Bool;
        // Only booleans read a default; a "default" given for a trigger is ignored and stays
        // false.
        param.defaultValue = p.value("default", false);
      } else {
        Fail("parameter '" + param.name + "' has unknown type '" + type + "'");
      }
      // Checked before the push, or the parameter would find itself.
      if (c->FindParameter(param.name) >= 0) Fail("parameter '" + param.name + "' twice");
      c->parameters_.push_back(std::move(param));
    }
    if (j.contains("poses")) {
      for (const auto& [name, pose] : j.at("poses").items()) {
        c->poses_.push_back(ParsePose(name, pose));
      }
    }
    // Usable only once all poses are in, since states store the index. No return is needed after
    // the loop because Fail never returns.
    auto findPose = [&](const std::string& name) {
      for (std::size_t i = 0; i < c->poses_.size(); ++i) {
        if (c->poses_[i].name == name) return static_cast<int>(i);
      }
      Fail("unknown pose '" + name + "'");
    };
    for (const json& l : j.at("layers")) {
      AnimatorLayer layer;
      // The layer is not yet in the list, so the size is its own index: an unnamed first layer
      // becomes "Layer 0".
      layer.name = l.value("name", "Layer " + std::to_string(c->layers_.size()));
      for (const json& s : l.at("states")) {
        AnimatorState state;
        state.name = s.at("name").get<std::string>();
        state.length = s.value("length", 1.0f);
        state.loop = s.value("loop", false);
        state.speed = s.value("speed", 1.0f);
        state.onExit = s.value("onExit", "");
        // Progress is time divided by length, so zero or less has no meaning here.
        if (state.length <= 0.0f) Fail("state '" + state.name + "' needs a positive length");
        if (layer.FindState(state.name) >= 0) Fail("state '" + state.name + "' twice");
        if (s.contains("pose")) state.pose = findPose(s.at("pose").get<std::string>());
        if (s.contains("events")) {
          for (const json& e : s.at("events")) {
            AnimationEvent ev;
            ev.time = e.at("time").get<float>();
            ev.function = e.at("function").get<std::string>();
            if (e.contains("argument")) ev.argument = ArgumentOf(e.at("argument"));
            state.events.push_back(std::move(ev));
          }
          std::sort(
              state.events.begin(), state.events.end(),
              [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
        layer.states.push_back(std::move(state));
      }
      // Must come before the default is read, which calls front() on the states.
      if (layer.states.empty()) Fail("layer '" + layer.name + "' has no state");
      const std::string def = l.value("default", layer.states.front().name);
      layer.defaultState = layer.FindState(def);
      if (layer.defaultState < 0) Fail("unknown default state '" + def + "'");
      if (l.contains("transitions")) {
        for (const json& t : l.at("transitions")) {
          AnimatorTransition tr;
          const std::string from = t.at("from").get<std::string>();
          const std::string to = t.at("to").get<std::string>();
          // "Any State" is a reserved word here: a state of that name could be a target but not a
          // source of its own.
          tr.from = from == "Any State" ? AnimatorTransition::kAnyState : layer.FindState(from);
          tr.to = layer.FindState(to);
          // Tests the name as well as the index, because an any-state transition also holds -1.
          if (from != "Any State" && tr.from < 0)
            Fail("transition from unknown state '" + from + "'");
          if (tr.to < 0) Fail("transition to unknown state '" + to + "'");
          if (t.contains("exitTime")) {
            tr.hasExitTime = true;
            tr.exitTime = t.at("exitTime").get<float>();
          }
          tr.canTransitionToSelf = t.value("canTransitionToSelf", false);
          if (t.contains("conditions")) {
            // Each condition is a pair such as ["IsTalking", "false"]; at() throws when an element
            // is absent, which rejects the file.
            for (const json& cond : t.at("conditions")) {
              AnimatorCondition ac;
              const std::string param = cond.at(0).get<std::string>();
              const std::string mode = cond.at(1).get<std::string>();
              ac.parameter = c->FindParameter(param);
              if (ac.parameter < 0) Fail("condition on unknown parameter '" + param + "'");
              const auto type = c->parameters_[static_cast<std::size_t>(ac.parameter)].type;
              // The mode has to suit the parameter's type: "trigger" on a boolean, or "true" on a
              // trigger, falls through to the failure below.
              if (mode == "trigger" && type == AnimatorParameterType::Trigger) {
                ac.mode = AnimatorCondition::Mode::Trigger;
              } else if (mode == "true" && type == AnimatorParameterType::Bool) {
                ac.mode = AnimatorCondition::Mode::True;
              } else if (mode == "false" && type == AnimatorParameterType::Bool) {
                ac.mode = AnimatorCondition::Mode::False;
              } else {
                Fail("condition '" + mode + "' does not fit parameter '" + param + "'");
              }
              tr.conditions.push_back(ac);
            }
          }
          // Such a transition would have nothing to wait for.
          if (!tr.hasExitTime && tr.conditions.empty()) {
            Fail("transition " + from + " -> " + to + " has neither conditions nor exit time");
          }
          // File order is kept because it is the priority order.
          layer.transitions.push_back(std::move(tr));
        }
      }
      c->layers_.push_back(std::move(layer));
    }
    if (c->layers_.empty()) Fail("no layer");
  } catch (const ParseError& e) {
    // The partly filled controller is dropped on return, so nobody sees half a state machine.
    LogError("Animation state machine '" + source + "' not loaded: " + e.what);
    return nullptr;
  } catch (const std::exception& e) {
    LogError("Animation state machine '" + source + "' not loaded: " + e.what());
    return nullptr;
  }
  return c;
}

// Reads the whole file first and passes its path on as the source named in log messages. An empty
// file opens well but fails in Parse, so it gives null too.
std::shared_ptr<const AnimatorController> AnimatorController::Load(
    const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LogError("Animation state machine '" + file.string() + "' not loaded: file not found");
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

// With length 2 and time 5, p is 2.5: a looping state gives 0.5, any other is held at 1. A looping
// state at exactly its length gives 0, not 1. The length test covers states not built by Parse and
// treats them as finished.
float StateProgress(const AnimatorState& state, float time) {
  const float p = state.length > 0.0f ? time / state.length : 1.0f;
  return state.loop ? p - std::floor(p) : std::clamp(p, 0.0f, 1.0f);
}

// The keys must be in ascending time. The search finds the first key later than progress, so a key
// exactly at progress already counts as passed. The result's t is progress between keys, but the
// key's own time when held at either end.
PoseKey SamplePoseTrack(const PoseTrack& track, float progress) {
  if (track.keys.empty()) return {};
  auto next = std::find_if(track.keys.begin(), track.keys.end(),
                           [progress](const PoseKey& k) { return k.t > progress; });
  if (next == track.keys.begin()) return *next;
  if (next == track.keys.end()) return track.keys.back();
  const PoseKey& a = *(next - 1);
  const PoseKey& b = *next;
  // a.t <= progress < b.t holds here, so the divisor is positive even when keys share a time. With
  // keys at 0 and 0.5 and progress 0.25, f is 0.5, and a y offset going from 0 to -6 gives -3.
  // Rotation is mixed as a plain number, so 350 to 10 turns back through 180.
  const float f = (progress - a.t) / (b.t - a.t);
  return {progress, glm::mix(a.offset, b.offset, f), a.rotation + (b.rotation - a.rotation) * f,
          glm::mix(a.scale, b.scale, f)};
}

}  // namespace host
