#include "host/audio/AudioLibrary.h"

#include <condition_variable>
#include <exception>
#include <fstream>
#include <mutex>
#include <utility>
#include <vector>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioDecoder.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/os/ResourceFile.h"
#include "host/thread/FileWorker.h"

namespace host {

namespace {

/// The file's bytes and their decode; no clip (the reason in `error`) when it is not audio.
/// Safe on any thread: it touches nothing but the file and its own objects.
std::shared_ptr<AudioClip> ReadClip(const std::filesystem::path& file, const std::string& path,
                                    std::string& error) {
  // Read whole in one call (a song is megabytes: byte by byte, that was most of its load).
  std::vector<std::uint8_t> bytes;
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (in) {
    const std::streamoff size = in.tellg();
    if (size > 0) {
      bytes.resize(static_cast<std::size_t>(size));
      in.seekg(0);
      if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) bytes.clear();
    }
  }
  return DecodeAudio(bytes, AudioType::Unknown, std::filesystem::path(path).stem().string(),
                     &error);
}

}  // namespace

/// One sound read ahead: shared by the worker's job and the main thread, every field under
/// `mutex`. The job takes it from Queued to Running (unless the main thread has taken it to
/// Dropped first) and, with the clip made, to Done.
struct AudioLibrary::Read {
  enum class State { Queued, Running, Done, Dropped };
  std::mutex mutex;
  std::condition_variable done;
  State state = State::Queued;
  std::shared_ptr<AudioClip> clip;
  std::string error;
};

std::filesystem::path AudioLibrary::SoundFile(const std::string& path) const {
  std::filesystem::path file = ResourceFile(engine_.Platform(), path);
  if (!file.empty()) return file;
  // A bundle that carries its sounds compressed (the browser page's) has "boing.mp3" where the
  // app asks for "boing.wav".
  std::filesystem::path mp3 = path;
  if (mp3.extension() != ".wav") return {};
  mp3.replace_extension(".mp3");
  return ResourceFile(engine_.Platform(), mp3.generic_string());
}

std::shared_ptr<AudioClip> AudioLibrary::Keep(const std::string& path,
                                              std::shared_ptr<AudioClip> clip,
                                              const std::string& error) {
  if (!clip) LogError("Sound " + path + " could not be decoded: " + error);
  clips_[path] = clip;
  return clip;
}

std::shared_ptr<AudioClip> AudioLibrary::Load(const std::string& path) {
  if (auto found = clips_.find(path); found != clips_.end()) return found->second;
  if (auto on = preloading_.find(path); on != preloading_.end()) {
    const std::shared_ptr<Read> read = on->second;
    preloading_.erase(on);
    std::unique_lock lock(read->mutex);
    if (read->state != Read::State::Queued) {
      // Decoding (or decoded): waiting is shorter than reading it again.
      read->done.wait(lock, [&] { return read->state == Read::State::Done; });
      return Keep(path, std::move(read->clip), read->error);
    }
    read->state = Read::State::Dropped;  // still queued: read here, the job does nothing
  }
  const std::filesystem::path file = SoundFile(path);
  if (file.empty()) {
    // Not kept: a sound whose package has not arrived yet is read once it has.
    if (missing_.insert(path).second) LogError("Sound " + path + " not found in the resources");
    return nullptr;
  }
  std::string error;
  std::shared_ptr<AudioClip> clip = ReadClip(file, path, error);
  return Keep(path, std::move(clip), error);
}

void AudioLibrary::Preload(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    if (clips_.count(path) || preloading_.count(path)) continue;
    const std::filesystem::path file = SoundFile(path);
    if (file.empty()) continue;  // Load looks again (and logs it if it is still missing)
    auto read = std::make_shared<Read>();
    preloading_[path] = read;
    engine_.FileWorker().PostBackground(
        [read, file, path] {
          // File worker: reads its own file into its own clip; `read` is the only thing shared.
          {
            std::lock_guard lock(read->mutex);
            if (read->state == Read::State::Dropped) return true;
            read->state = Read::State::Running;
          }
          std::string error;
          std::shared_ptr<AudioClip> clip;
          try {
            clip = ReadClip(file, path, error);
          } catch (const std::exception& e) {  // no memory for it: a Load waiting must not hang
            error = e.what();
          }
          {
            std::lock_guard lock(read->mutex);
            read->clip = std::move(clip);
            read->error = std::move(error);
            read->state = Read::State::Done;
          }
          read->done.notify_all();
          return true;
        },
        [this, alive = std::weak_ptr<int>(alive_), read, path](bool) {
          if (alive.expired()) return;
          auto on = preloading_.find(path);
          if (on == preloading_.end() || on->second != read) return;  // Load took it meanwhile
          preloading_.erase(on);
          std::lock_guard lock(read->mutex);
          if (read->state == Read::State::Done) Keep(path, std::move(read->clip), read->error);
        });
  }
}

}  // namespace host
