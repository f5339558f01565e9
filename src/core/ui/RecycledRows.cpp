/*
 * Shows a long list through a small pool of row objects. A refresh turns the content's scroll
 * offset into a half-open window of item indexes, [first, last), adds row objects if the pool is
 * too small, gives slot j item first + j, and sizes two spacers for the items outside. rows_ and
 * bound_ run in parallel, one entry per row object, and the pool does not shrink. Start, SetCount
 * and the frame hook all go through Refresh, which returns early while a callback or a layout box
 * is missing.
 */
#include "core/ui/RecycledRows.h"

#include <algorithm>
#include <cmath>

#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"

namespace mochi {

void RecycledRows::Start() {
  hook_ = GetEngine().AddFrameHook(host::FramePhase::AnimationPhysics, [this] { Refresh(); });
  Refresh();
}

void RecycledRows::OnDestroy() {
  if (hook_) GetEngine().RemoveFrameHook(hook_);
  hook_ = 0;
}

void RecycledRows::SetCount(std::size_t count) {
  count_ = count;
  // Forgetting the bindings makes Refresh call bindRow even for a row whose index stays the same,
  // since its item may have changed.
  std::fill(bound_.begin(), bound_.end(), kNone);
  Refresh();
}

host::GameObject* RecycledRows::RowOf(std::size_t index) const {
  for (std::size_t j = 0; j < rows_.size(); ++j) {
    if (bound_[j] == index) return rows_[j].Get();
  }
  return nullptr;
}

std::size_t RecycledRows::IndexOf(const host::GameObject& row) const {
  for (std::size_t j = 0; j < rows_.size(); ++j) {
    if (rows_[j].Get() == &row && bound_[j] != kNone) return bound_[j];
  }
  return count_;
}

host::RectTransform* RecycledRows::View() const {
  if (host::RectTransform* v = viewport.Get()) return v;
  host::GameObject* parent = Object().Parent();
  return parent ? parent->GetComponent<host::RectTransform>() : nullptr;
}

host::GameObject& RecycledRows::Spacer(const char* name) {
  host::GameObject& spacer = host::CreateUiElement(GetEngine(), name, Object());
  spacer.SetActive(false);
  return spacer;
}

void RecycledRows::Refresh() {
  auto* content = GetComponent<host::RectTransform>();
  host::RectTransform* view = View();
  if (!content || !view || !makeRow || !bindRow) return;
  if (!top_) {
    top_ = Spacer("RowsAbove").GetRef();
    top_->SetSiblingIndex(0);
  }
  if (!bottom_) bottom_ = Spacer("RowsBelow").GetRef();

  if (rowHeightOf) rowHeight = rowHeightOf();
  const auto* group = GetComponent<host::VerticalLayoutGroup>();
  const float paddingTop = group ? group->padding.w : 0.0f;
  const float spacing = group ? group->spacing : 0.0f;
  // At least 1, so the divisions below cannot divide by zero.
  const float pitch = std::max(1.0f, rowHeight + spacing);
  // How far the content's top edge has scrolled above the view's.
  const float offset =
      std::max(0.0f, content->RectInParent().Max().y - view->Rect().Max().y - paddingTop);
  const float height = std::max(0.0f, view->Size().y);
  const auto firstInView = static_cast<std::size_t>(std::floor(offset / pitch));
  // The indexes are unsigned: the margin comes off only where the result stays above zero.
  const std::size_t first = std::min(count_, firstInView > margin ? firstInView - margin : 0);
  const auto inView = static_cast<std::size_t>(std::ceil(height / pitch)) + 1;
  // With a pitch of 130, an offset of 650, a height of 1000 and a margin of 1, firstInView is 5
  // and inView is 8 + 1 = 9, so the window is [4, 15): eleven rows.
  const std::size_t last = std::min(count_, firstInView + inView + margin);

  // Enough rows for the window; the spacer below stays the last child.
  bool made = false;
  while (rows_.size() < last - first) {
    host::GameObject& row = makeRow(Object());
    rows_.push_back(row.GetRef());
    bound_.push_back(kNone);
    made = true;
  }
  if (made) bottom_->SetSiblingIndex(Object().Children().size() - 1);

  for (std::size_t j = 0; j < rows_.size(); ++j) {
    host::GameObject* row = rows_[j].Get();
    if (!row) continue;
    const std::size_t index = first + j;
    if (index >= last) {
      row->SetActive(false);
      bound_[j] = kNone;
      continue;
    }
    if (auto* box = row->GetComponent<host::RectTransform>()) box->sizeDelta.y = rowHeight;
    row->SetActive(true);
    // Binding happens only on a change; scrolling by one row shifts first, so every slot in the
    // window is bound again.
    if (bound_[j] != index) {
      bound_[j] = index;
      bindRow(*row, index);
    }
  }
  // Each spacer stands for its rows and the gaps between them; the group adds the gap after it.
  auto hold = [&](host::GameObject& spacer, std::size_t rows) {
    spacer.SetActive(rows > 0);
    if (auto* box = spacer.GetComponent<host::RectTransform>()) {
      // Four rows at a pitch of 130 with a spacing of 10 give 510; the group's own gap then starts
      // the next row at 520.
      box->sizeDelta.y = rows > 0 ? static_cast<float>(rows) * pitch - spacing : 0.0f;
    }
  };
  hold(*top_.Get(), first);
  hold(*bottom_.Get(), count_ - last);
}

}  // namespace mochi
