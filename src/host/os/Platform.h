#pragma once
// The narrow interface between the engine and its backends (headless, desktop, web).

#include <filesystem>

#include "host/os/OsDevice.h"

namespace host {

class Engine;
class AudioOutputDevice;
class CameraDevices;
class MicrophoneDevice;
class RenderDevice;
class GalleryDevice;
class HttpDevice;
class ResourcePackages;

class Platform {
 public:
  virtual ~Platform() = default;
  virtual const char* Name() const = 0;
  virtual OsDevice& Os() = 0;
  /// Folder the app may write and that survives restarts.
  virtual std::filesystem::path PersistentDataPath() const = 0;
  /// The app's bundled read-only data folder (assets).
  virtual std::filesystem::path DataPath() const = 0;
  /// The folder of resources the build makes (sprite sheets); empty where they sit in DataPath.
  virtual std::filesystem::path ResourcePath() const { return {}; }
  /// The renderer, or null where nothing is drawn. Created on first use.
  virtual RenderDevice* Renderer() { return nullptr; }
  /// True when engine time is simulated (driven by a test), false when it is wall-clock time.
  virtual bool SimulatedTime() const = 0;
  /// First step of a frame: read the platform's input into the engine.
  virtual void PollInput(Engine&) {}
  /// Last step of a frame: hand the frame's picture and sound to the devices.
  virtual void Present(Engine&) {}
  /// The sound output; null when the platform has none (sound is then rendered and dropped).
  virtual AudioOutputDevice* AudioOutput() { return nullptr; }
  /// The microphones; null when the platform has none.
  virtual MicrophoneDevice* Microphones() { return nullptr; }
  /// The photo gallery and share sheet; null when the platform has none.
  virtual GalleryDevice* Gallery() { return nullptr; }
  /// The cameras; null when the platform has none.
  virtual CameraDevices* Cameras() { return nullptr; }
  /// The platform's own HTTP client; null where the engine makes its transfers itself.
  virtual HttpDevice* Http() { return nullptr; }
  /// The resources that arrive after the start; null where every resource is on hand from it.
  virtual ResourcePackages* Packages() { return nullptr; }
};

}  // namespace host
