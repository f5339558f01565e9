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
//       prop_pacifier, prop_zzz_bubble
//
// Each part object sits at its joint (the manifest's offset from the root, as a local position
// under its parent) and draws its sprite around its pivot. Alternatives (closed and happy eyes,
// open mouths, the props) exist from the start, inactive, and are swapped in by MochiRig.
// World units are the sheet's: 192 reference pixels (of the 1080 x 1920 canvas) to a unit.

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/core/Engine.h"
#include "host/image/Sprite.h"

namespace mochi {

/// Hurt: squeezed shut, for hits (the drop game).
enum class MochiEyes { Open, Closed, Happy, Hurt };
/// Hurt: an open frown, for hits.
enum class MochiMouth { Closed, OpenSmall, OpenMedium, OpenWide, Hurt };

struct MochiRigOptions {
  std::string sheet = "Sprite/mochi";
  /// Added to every part's drawing order (the parts use 0 to 10).
  int sortingOrderBase = 100;
  /// Layer of every part object.
  int layer = 0;
};

/// One part object of the rig and where it rests under its parent.
struct MochiPart {
  std::string name;  // the sprite name without "mochi_": "head", "eye_open_left", "prop_zzz_bubble"
  host::Ref<host::GameObject> object;
  glm::vec3 restPosition{0.0f};  // local position, world units
  /// Reference pixels per world unit of the part's sprite.
  float pixelsPerUnit = host::kPixelsPerUnit;
};

class MochiRig : public host::Component {
 public:
  /// Shows one pair of eye pictures. Cheap when nothing changes (called every frame by poses).
  void SetEyes(MochiEyes eyes);
  /// Shows one mouth picture. Cheap when nothing changes.
  void SetMouth(MochiMouth mouth);
  /// Shows or hides a prop Mochi wears ("prop_fruit_slice", "prop_zzz_bubble", "prop_pacifier").
  void ShowProp(std::string_view name, bool shown);
  MochiEyes Eyes() const { return eyes_; }
  MochiMouth Mouth() const { return mouth_; }
  /// A part object by its sprite name without the "mochi_" prefix ("head", "eye_open_left");
  /// null when the rig has no such part.
  host::GameObject* Part(std::string_view name) const;
  /// Every part, in the order the prefab made them; empty when the sheet was missing.
  const std::vector<MochiPart>& Parts() const { return parts_; }
  /// Index of a part in Parts(), or -1.
  int PartIndex(std::string_view name) const;

  /// Shows the front features (face, blush, what Mochi wears on its face, the belly) only while
  /// the head or body carrying them faces the camera: a pose that turns Mochi round mirrors the
  /// head or body (a negative scale), and a mirrored head or body shows its back. Poses call it
  /// after placing the parts; it hides by switching the pictures off, so which eyes, mouth and
  /// props are chosen is kept. Cheap when nothing changes.
  void UpdateFacing();
  /// Whether the head shows its back now (as of the last UpdateFacing).
  bool HeadShowsBack() const { return headBack_; }

 private:
  friend host::Prefab MochiPrefab(MochiRigOptions options);
  void Show(int part, bool shown) const;
  void Index();  // finds the eye and mouth pictures once the parts exist

  std::vector<MochiPart> parts_;
  static constexpr int kEyeKinds = 4, kMouthKinds = 5;
  int eyeParts_[kEyeKinds][2] = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};  // kind × side
  int mouthParts_[kMouthKinds] = {-1, -1, -1, -1, -1};
  int head_ = -1, body_ = -1;
  std::vector<int> headFront_, bodyFront_;  // parts drawn on the head's and the body's front
  bool headBack_ = false, bodyBack_ = false;
  MochiEyes eyes_ = MochiEyes::Open;
  MochiMouth mouth_ = MochiMouth::Closed;
};

/// A prefab that builds Mochi under `parent`. A missing sheet logs an error and gives an empty
/// root (nothing drawn) with its MochiRig.
host::Prefab MochiPrefab(MochiRigOptions options = {});

}  // namespace mochi
