/*
 * Assembles the rig from the sheet's sprites and switches its pictures afterwards. The prefab
 * makes an object for each sprite with an offset and records it in parts_; only then does Index
 * turn names into positions in that vector, which the later calls use. Two independent switches
 * decide what is drawn: SetEyes, SetMouth and ShowProp make part objects active or inactive, while
 * UpdateFacing enables or disables renderers. Turning Mochi round therefore leaves the chosen face
 * untouched.
 */
#include "character/MochiRig.h"

#include <map>

#include "host/world/SpriteRenderer.h"

namespace mochi {

namespace {

// The part's name without the sheet's prefix.
std::string PartName(const std::string& sprite) {
  const std::string prefix = "mochi_";
  return sprite.rfind(prefix, 0) == 0 ? sprite.substr(prefix.size()) : sprite;
}

bool IsFacePart(const std::string& name) {
  // Every prop Mochi wears sits on the head (the fruit slice, the sleep bubble, the pacifier, the
  // drop game's dizzy swirls).
  for (const char* face : {"cheek_", "eye_", "mouth_", "prop_"}) {
    if (name.rfind(face, 0) == 0) return true;
  }
  return false;
}

}  // namespace

host::Prefab MochiPrefab(MochiRigOptions options) {
  return [options](host::Engine& engine, host::GameObject* parent) -> host::GameObject& {
    host::GameObject& root = engine.CreateObject("Mochi", parent);
    root.layer = options.layer;
    MochiRig& rig = root.AddComponent<MochiRig>();
    auto sheet = engine.Service<host::SpriteLibrary>().LoadSheet(options.sheet);
    // Keyed by the stripped name, so two sprites that strip to the same name leave one part, the
    // later one. The map also fixes the order of creation: body, head, then the rest by name.
    std::map<std::string, host::SpriteRef> parts;
    for (const host::SpriteRef& s : sheet->Sprites()) {
      if (s->hasOffset) parts[PartName(s->name)] = s;
    }
    // The empty rig is still usable: its indices keep their -1, which Show ignores.
    if (parts.empty()) {
      host::LogError("Mochi could not be assembled: no parts in " + options.sheet);
      return root;
    }
    // World units: the parts' offsets are reference pixels from the root.
    auto place = [&](const std::string& name, host::GameObject& under, glm::vec2 underOffset) {
      const host::SpriteRef& s = parts.at(name);
      host::GameObject& part = engine.CreateObject(name, &under);
      part.layer = options.layer;
      // Offsets are measured from the root, so the parent's own offset comes off first. With a
      // head at (0, 400) and an eye at (-60, 496), 192 pixels to a unit, the eye sits at (-0.3125,
      // 0.5) under the head.
      const glm::vec2 local = (s->offset - underOffset) / s->pixelsPerUnit;
      part.transform.localPosition = {local.x, local.y, 0.0f};
      auto& r = part.AddComponent<host::SpriteRenderer>();
      r.sprite = s;
      r.sortingOrder = options.sortingOrderBase + s->z;
      if (!s->isDefault) part.SetActive(false);
      rig.parts_.push_back({name, part.GetRef(), part.transform.localPosition, s->pixelsPerUnit});
      return &part;
    };
    // Body and head come first because other parts hang under them. If one is absent, the root
    // takes its place with a zero offset, so its children still land where the sheet puts them.
    host::GameObject* body = parts.count("body") ? place("body", root, {0, 0}) : &root;
    host::GameObject* head = parts.count("head") ? place("head", root, {0, 0}) : &root;
    const glm::vec2 bodyOffset = parts.count("body") ? parts["body"]->offset : glm::vec2(0);
    const glm::vec2 headOffset = parts.count("head") ? parts["head"]->offset : glm::vec2(0);
    for (const auto& [name, sprite] : parts) {
      if (name == "body" || name == "head") continue;
      if (IsFacePart(name)) {
        place(name, *head, headOffset);
      } else if (name == "belly") {
        place(name, *body, bodyOffset);
      } else {
        place(name, root, {0, 0});
      }
    }
    rig.Index();
    return root;
  };
}

void MochiRig::Index() {
  // The order must match MochiEyes, because SetEyes compares the row number with the enum's value.
  // A picture the sheet lacks stays -1.
  const char* eyes[kEyeKinds] = {"open", "closed", "happy", "hurt"};
  const char* sides[] = {"left", "right"};
  for (int k = 0; k < kEyeKinds; ++k) {
    for (int s = 0; s < 2; ++s) {
      eyeParts_[k][s] = PartIndex(std::string("eye_") + eyes[k] + "_" + sides[s]);
    }
  }
  // Same order as MochiMouth, for the same reason.
  const char* mouths[kMouthKinds] = {"mouth_closed", "mouth_open_small", "mouth_open_medium",
                                     "mouth_open_wide", "mouth_hurt"};
  for (int k = 0; k < kMouthKinds; ++k) mouthParts_[k] = PartIndex(mouths[k]);
  head_ = PartIndex("head");
  body_ = PartIndex("body");
  const host::GameObject* head =
      head_ >= 0 ? parts_[static_cast<std::size_t>(head_)].object.Get() : nullptr;
  const host::GameObject* body =
      body_ >= 0 ? parts_[static_cast<std::size_t>(body_)].object.Get() : nullptr;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const host::GameObject* o = parts_[i].object.Get();
    const host::GameObject* under = o ? o->Parent() : nullptr;
    // The test of `under` matters when there is no head: a part without a parent would otherwise
    // equal the null head and be listed.
    if (under && under == head) headFront_.push_back(static_cast<int>(i));
    if (under && under == body) bodyFront_.push_back(static_cast<int>(i));
  }
}

namespace {

/// A part turned over by its own scale (one axis negative) shows its back.
bool ShowsBack(const host::GameObject* o) {
  // Two negative axes make a half turn in the plane, which still shows the front: -1 * -1 is
  // positive.
  return o && o->transform.localScale.x * o->transform.localScale.y < 0.0f;
}

}  // namespace

void MochiRig::UpdateFacing() {
  auto apply = [this](int owner, const std::vector<int>& front, bool& back) {
    // An absent head or body counts as facing the camera.
    const bool now = owner >= 0 && ShowsBack(parts_[static_cast<std::size_t>(owner)].object.Get());
    // Renderers are touched only when the side changes, which keeps the call cheap in every frame.
    if (now == back) return;
    back = now;
    for (int i : front) {
      host::GameObject* o = parts_[static_cast<std::size_t>(i)].object.Get();
      if (auto* r = o ? o->GetComponent<host::SpriteRenderer>() : nullptr) r->SetEnabled(!back);
    }
  };
  apply(head_, headFront_, headBack_);
  apply(body_, bodyFront_, bodyBack_);
}

int MochiRig::PartIndex(std::string_view name) const {
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (parts_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

host::GameObject* MochiRig::Part(std::string_view name) const {
  const int i = PartIndex(name);
  return i < 0 ? nullptr : parts_[static_cast<std::size_t>(i)].object.Get();
}

void MochiRig::Show(int part, bool shown) const {
  if (part < 0) return;
  if (host::GameObject* o = parts_[static_cast<std::size_t>(part)].object.Get()) {
    if (o->ActiveSelf() != shown) o->SetActive(shown);
  }
}

void MochiRig::SetEyes(MochiEyes eyes) {
  eyes_ = eyes;
  // Goes through all kinds, so the pair shown before is switched off in the same pass.
  for (int k = 0; k < kEyeKinds; ++k) {
    for (int s = 0; s < 2; ++s) Show(eyeParts_[k][s], k == static_cast<int>(eyes));
  }
}

void MochiRig::SetMouth(MochiMouth mouth) {
  mouth_ = mouth;
  for (int k = 0; k < kMouthKinds; ++k) Show(mouthParts_[k], k == static_cast<int>(mouth));
}

void MochiRig::ShowProp(std::string_view name, bool shown) {
  // Any part name is accepted here, not just props; an unknown one is logged and changes nothing.
  const int i = PartIndex(name);
  if (i < 0) {
    host::LogError("Mochi has no prop " + std::string(name));
    return;
  }
  Show(i, shown);
}

}  // namespace mochi
