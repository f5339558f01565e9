/*
 * Stacks active child boxes downwards in two passes: the first measures heights and their sum, the
 * second writes anchors, pivot, size and position. The group is resized between the passes, before
 * its width is read for the children. ForceLayout applies this through a whole subtree.
 */
#include "host/ui/LayoutGroup.h"

#include "host/core/Engine.h"
#include "host/ui/Text.h"

namespace host {

void VerticalLayoutGroup::Apply() {
  auto* self = GetComponent<RectTransform>();
  if (!self) return;
  std::vector<RectTransform*> children;
  for (const auto& child : Object().Children()) {
    if (!child->ActiveSelf()) continue;
    if (auto* rt = child->GetComponent<RectTransform>()) children.push_back(rt);
  }
  float content = padding.w;
  std::vector<float> heights;
  for (RectTransform* rt : children) {
    float h = rt->sizeDelta.y;
    if (auto* text = rt->GetComponent<Text>(); text && h <= 0.0f) h = text->PreferredHeight();
    heights.push_back(h);
    content += h;
  }
  // Spacing goes between children only: three children with a spacing of 10 add 20.
  content += spacing * (children.empty() ? 0.0f : static_cast<float>(children.size() - 1));
  content += padding.y;
  if (fitHeight) self->SetSize({self->Size().x, content});
  const float width = self->Size().x - padding.x - padding.z;
  float y = -padding.w;  // from the top edge down
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform* rt = children[i];
    rt->anchorMin = rt->anchorMax = {0.5f, 1.0f};
    rt->pivot = {0.5f, 1.0f};
    const float w = childControlWidth ? width : rt->sizeDelta.x;
    rt->sizeDelta = {w, heights[i]};
    // The child hangs from the top centre, so unequal side padding shifts it by half the
    // difference: 20 left and 10 right move it 5 to the right.
    rt->anchoredPosition = {(padding.x - padding.z) * 0.5f, y};
    y -= heights[i] + spacing;
  }
}

// A parent goes first because it may set the width that a nested group then divides among its own
// children.
void ForceLayout(RectTransform& root) {
  if (auto* group = root.GetComponent<VerticalLayoutGroup>(); group && group->Enabled()) {
    group->Apply();
  }
  for (const auto& child : root.Object().Children()) {
    if (auto* rt = child->GetComponent<RectTransform>()) ForceLayout(*rt);
  }
}

}  // namespace host
