#pragma once
// A long vertical list that makes rows only for what is in view: on the scroll view's content
// (beside its VerticalLayoutGroup, whose padding and spacing it follows), a few row objects are
// bound to the items that lie in the view, and rebound as the list scrolls; the items above and
// below are two empty spacers that keep the content as tall as the whole list, so the scroll
// view scrolls as before. Rows out of view are not made, so they are neither drawn nor touched.
//
//   auto& rows = content.AddComponent<RecycledRows>();
//   rows.rowHeight = 120.0f;
//   rows.makeRow = [](host::GameObject& content) -> host::GameObject& { ... };
//   rows.bindRow = [](host::GameObject& row, std::size_t index) { ... };
//   rows.SetCount(items.size());
//
// The window follows the scroll position once per frame, after the updates and step sequences
// (so after a drag or a glide moved the content) and before drawing.

#include <cstddef>
#include <functional>
#include <vector>

#include "host/core/Component.h"
#include "host/core/Engine.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class RecycledRows : public host::Component {
 public:
  /// The scroll view's visible box; the content's parent when not set.
  host::Ref<host::RectTransform> viewport;
  /// Height of every row, UI units.
  float rowHeight = 100.0f;
  /// When set, the row height, asked at every refresh (a height that follows the view's size).
  std::function<float()> rowHeightOf;
  /// Rows bound beyond each edge of the view.
  std::size_t margin = 1;
  /// Makes one row object under `content` (this object).
  std::function<host::GameObject&(host::GameObject& content)> makeRow;
  /// Shows item `index` in `row`.
  std::function<void(host::GameObject& row, std::size_t index)> bindRow;

  /// The list now holds `count` items: every row is bound again.
  void SetCount(std::size_t count);
  std::size_t Count() const { return count_; }
  /// The row showing item `index`, or null when it is out of view.
  host::GameObject* RowOf(std::size_t index) const;
  /// The item a row shows, or Count() when it shows none.
  std::size_t IndexOf(const host::GameObject& row) const;
  /// Row objects made: what the view holds and the margins, never one per item.
  std::size_t RowObjects() const { return rows_.size(); }

  void Start() override;
  void OnDestroy() override;
  /// Binds the rows to the items in view now (the frame hook calls it).
  void Refresh();

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  host::RectTransform* View() const;
  host::GameObject& Spacer(const char* name);

  std::size_t count_ = 0;
  std::vector<host::Ref<host::GameObject>> rows_;
  std::vector<std::size_t> bound_;  // the item each row shows, kNone for none
  host::Ref<host::GameObject> top_;
  host::Ref<host::GameObject> bottom_;
  host::HookId hook_ = 0;
};

}  // namespace mochi
