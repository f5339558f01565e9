#pragma once
// Mochi's visual rig: Mochi assembled from its part pictures (sheet "Sprite/mochi") under one
// root object, each part an object of its own so that animation can move, turn and swap them.
//
//   Mochi (root: between the feet, on the floor; MochiRig component)
//     shadow, leg_left, leg_right, arm_left, arm_right
//     body            (pivot at the bottom centre)
//       belly
//     head            (pivot at the neck)
//       cheek_left, cheek_right, eye_*_left, eye_*_right, mouth_*, prop_fruit_slice,
//       prop_zzz_bubble
//
// Each part object sits at its joint (the manifest's offset from the root, as a local position
// under its parent) and draws its sprite around its pivot. Alternatives (closed and happy eyes,
// open mouths, the props) exist from the start, inactive, and are swapped in by MochiRig.

#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Engine.h"
#include "host/Sprite.h"

namespace core {

enum class MochiEyes { Open, Closed, Happy };
enum class MochiMouth { Closed, OpenSmall, OpenMedium, OpenWide };

struct MochiRigOptions {
  std::string sheet = "Sprite/mochi";
  /// Added to every part's drawing order (the parts use 0 to 10).
  int sortingOrderBase = 100;
  /// Layer of every part object.
  int layer = 0;
};

class MochiRig : public host::Component {
 public:
  void SetEyes(MochiEyes eyes);
  void SetMouth(MochiMouth mouth);
  /// Shows or hides a prop Mochi wears ("prop_fruit_slice", "prop_zzz_bubble").
  void ShowProp(const std::string& name, bool shown);
  MochiEyes Eyes() const { return eyes_; }
  MochiMouth Mouth() const { return mouth_; }
  /// A part object by its sprite name without the "mochi_" prefix ("head", "eye_open_left").
  host::GameObject* Part(const std::string& name) const;

 private:
  MochiEyes eyes_ = MochiEyes::Open;
  MochiMouth mouth_ = MochiMouth::Closed;
};

/// A prefab that builds Mochi under `parent`. A missing sheet logs an error and gives an empty
/// root (nothing drawn) with its MochiRig.
host::Prefab MochiPrefab(MochiRigOptions options = {});

}  // namespace core
