#pragma once
// The three stored best scores of the hearts game into the labels of its menu and final panel.

#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

/// The stored best scores of easy, normal and hard as decimal numbers into the three labels.
void ShowBestScores(const host::Ref<host::Text>& easy, const host::Ref<host::Text>& normal,
                    const host::Ref<host::Text>& hard);

}  // namespace mochi
