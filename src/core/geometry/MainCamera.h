#pragma once
// Every scene's main camera: "Main Camera" (tag MainCamera) at z -10 looking at the origin,
// orthographic, 192 reference pixels to a world unit, clearing to the scene's background. By
// default it keeps the 1080 x 1920 reference frame covering the screen at any shape (cut at the
// sides of tall phones, at top and bottom of tablets).

#include <glm/glm.hpp>

#include "core/ui/Palette.h"
#include "host/core/fwd.h"

namespace mochi {

/// The mint wall of the home scene's room, the clear colour behind most scenes.
inline constexpr glm::vec4 kWallColour = kWallMint;

struct MainCameraOptions {
  /// Half the visible height in world units (before the reference frame's fit).
  float orthographicSize = 5.0f;
  /// Keep the reference frame on the screen (host::CameraFit); off where a scene fits its camera
  /// in its own way or has no world to show.
  bool fitReferenceFrame = true;
};

host::Camera& BuildMainCamera(host::Engine& engine, glm::vec4 background,
                              const MainCameraOptions& options = {});

}  // namespace mochi
