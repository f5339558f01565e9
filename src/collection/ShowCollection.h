#pragma once
// The collection list builder and the collection panel.
//
// ShowCollection waits (one frame per try, at most 200 tries) for the data manager's collection,
// then for each record in file order: an app the OS reports installed gets no cell and one
// "AppInstalled_<name>" design event; an enabled one is listed; a disabled one is skipped. The
// listed records are shown by cells from `cellTemplate` under `verticalLayout`, made only for
// the part of the list in view and set up again (Bind, icon download) as records scroll into
// view. Without a collection the list stays empty. The caller (the home scene's controller) starts
// it once per load of the scene with its own StartSequence.

#include "host/core/Engine.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"

namespace mochi {

host::Task ShowCollection(host::Ref<host::GameObject> verticalLayout, host::Prefab cellTemplate);

/// What BuildCollectionPanel made, for the home scene's controller.
struct CollectionPanel {
  host::Ref<host::GameObject> panel;           // carries the MoveUIelement and the controller
  host::Ref<host::GameObject> verticalLayout;  // receives the cells
};

/// The collection screen under `canvas`: a full-screen panel one screen below the visible area
/// with its header (title, exit button) and the scrolling list, its sliding element (far point:
/// the visible position) and its TalkingCollectionControler. `mochi` is hidden while it is open.
CollectionPanel BuildCollectionPanel(host::Engine& engine, host::GameObject& canvas,
                                     host::Ref<host::GameObject> mochi);

}  // namespace mochi
