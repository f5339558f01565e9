/*
 * Builds a character as a tree of sprite objects and swaps its eye, mouth and prop pictures by
 * switching those objects on and off. The function returned by MochiPrefab creates the root with
 * its MochiRig, loads the sheet and places the parts that have an offset, body and head first
 * since other parts hang from them. MochiRig keeps no pointers to the parts: it finds them by the
 * names given at assembly, so both halves depend on the same naming.
 */
#include "core/MochiRig.h"

#include <map>

#include "host/SpriteRenderer.h"

namespace core {

namespace {

// The part's name without the sheet's prefix.
std::string PartName(const std::string& sprite) {
  const std::string prefix = "mochi_";
  return sprite.rfind(prefix, 0) == 0 ? sprite.substr(prefix.size()) : sprite;
}

bool IsFacePart(const std::string& name) {
  for (const char* face : {"cheek_", "eye_", "mouth_", "prop_fruit_slice", "prop_zzz_bubble"}) {
    if (name.rfind(face, 0) == 0) return true;
  }
  return false;
}

}  // namespace

host::Prefab MochiPrefab(MochiRigOptions options) {
  return [options](host::Engine& engine, host::GameObject* parent) -> host::GameObject& {
    host::GameObject& root = engine.CreateObject("Mochi", parent);
    root.layer = options.layer;
    root.AddComponent<MochiRig>();
    auto sheet = engine.Global<host::SpriteLibrary>().LoadSheet(options.sheet);
    std::map<std::string, host::SpriteRef> parts;
    for (const host::SpriteRef& s : sheet->Sprites()) {
      if (s->hasOffset) parts[PartName(s->name)] = s;
    }
    if (parts.empty()) {
      host::LogError("Mochi could not be assembled: no parts in " + options.sheet);
      return root;
    }
    // World units: the parts' offsets are reference pixels from the root.
    auto place = [&](const std::string& name, host::GameObject& under, glm::vec2 underOffset) {
      const host::SpriteRef& s = parts.at(name);
      host::GameObject& part = engine.CreateObject(name, &under);
      part.layer = options.layer;
      // Offsets are measured from the root, so the parent's offset is subtracted before scaling: a
      // part at (0, 260) under a parent at (0, 200) with 100 pixels per unit lands at (0, 0.6).
      const glm::vec2 local = (s->offset - underOffset) / s->pixelsPerUnit;
      part.transform.localPosition = {local.x, local.y, 0.0f};
      auto& r = part.AddComponent<host::SpriteRenderer>();
      r.sprite = s;
      r.sortingOrder = options.sortingOrderBase + s->z;
      // The sheet alone decides the starting pictures. Its defaults must show open eyes and a
      // closed mouth to agree with the initial eyes_ and mouth_, since SetEyes and SetMouth are
      // not called here.
      if (!s->isDefault) part.SetActive(false);
      return &part;
    };
    host::GameObject* body = parts.count("body") ? place("body", root, {0, 0}) : &root;
    host::GameObject* head = parts.count("head") ? place("head", root, {0, 0}) : &root;
    // When the sheet has no body or head, its children hang from the root instead, and the zero
    // offset keeps their positions right.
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
    // Drawing order follows the parts' z through sorting order; keep the hierarchy in the same
    // order so that equal orders still draw back to front.
    return root;
  };
}

host::GameObject* MochiRig::Part(const std::string& name) const {
  return Object().FindDeep(name);
}

void MochiRig::SetEyes(MochiEyes eyes) {
  eyes_ = eyes;
  // Listed in MochiEyes order because the index is compared with the enum value: Happy is 2, so
  // both eye_happy_ parts go on and the other four off. A part absent from the sheet is skipped.
  const char* kinds[] = {"open", "closed", "happy"};
  for (int k = 0; k < 3; ++k) {
    for (const char* side : {"left", "right"}) {
      if (host::GameObject* eye = Part(std::string("eye_") + kinds[k] + "_" + side)) {
        eye->SetActive(k == static_cast<int>(eyes));
      }
    }
  }
}

void MochiRig::SetMouth(MochiMouth mouth) {
  mouth_ = mouth;
  // Follows the order of MochiMouth, so OpenMedium (2) leaves only mouth_open_medium active.
  const char* kinds[] = {"mouth_closed", "mouth_open_small", "mouth_open_medium",
                         "mouth_open_wide"};
  for (int k = 0; k < 4; ++k) {
    if (host::GameObject* m = Part(kinds[k])) m->SetActive(k == static_cast<int>(mouth));
  }
}

void MochiRig::ShowProp(const std::string& name, bool shown) {
  if (host::GameObject* prop = Part(name)) {
    prop->SetActive(shown);
  } else {
    host::LogError("Mochi has no prop " + name);
  }
}

}  // namespace core
