/*
 * Builds a scene's camera object in code and hands back its camera component for further setup.
 */
#include "core/geometry/MainCamera.h"

#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "host/world/Camera.h"
#include "host/world/CameraFit.h"

namespace mochi {

host::Camera& BuildMainCamera(host::Engine& engine, glm::vec4 background,
                              const MainCameraOptions& options) {
  host::GameObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform.localPosition = {0.0f, 0.0f, -10.0f};
  auto& camera = cameraObject.AddComponent<host::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = options.orthographicSize;
  camera.backgroundColor = background;
  if (options.fitReferenceFrame) {
    // The frame is given in world units: at 192 pixels to a unit, 1080 x 1920 becomes 5.625 x 10,
    // as tall as the default view of twice 5.
    cameraObject.AddComponent<host::CameraFit>().frame =
        glm::vec2(1080.0f, 1920.0f) / host::kPixelsPerUnit;
  }
  return camera;
}

}  // namespace mochi
