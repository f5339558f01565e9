// The song audio cache: where a song's file lives, its download, reading it back, taking over the
// files of earlier app versions and storing a download.

#include <algorithm>

#include "core/DataManager.h"
#include "core/ProductSettings.h"
#include "host/core/Engine.h"
#include "host/io/Files.h"
#include "host/io/UrlPath.h"
#include "host/net/WebRequest.h"
#include "host/os/Log.h"
#include "host/thread/FileWorker.h"

namespace mochi {

namespace {

/// The last path segment of an address, without its query or fragment.
std::string_view UrlFileName(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  const std::size_t slash = url.find_last_of('/');
  return slash == std::string_view::npos ? url : url.substr(slash + 1);
}

}  // namespace

// [SECTION] Song file paths

bool DataManager::IsSongFileName(std::string_view name) {
  return host::Files::IsPlainFileName(name) &&
         host::AudioTypeOfFileName(name) != host::AudioType::Unknown;
}

std::string JukeBoxSong::GetPath() const {
  if (!DataManager::IsSongFileName(file)) {
    host::LogError("--->DATA MANAGER song '" + inAppID + "' has no usable file name");
    return {};
  }
  return (DataManager::Manager().GetEngine().Platform().PersistentDataPath() / file).string();
}

std::string JukeBoxSong::GetOldPath() const {
  if (!host::Files::IsPlainFileName(fileOld)) return {};
  return DataManager::Manager().androidOldSongsDataPath + fileOld;
}

std::string DataManager::SongDownloadUrl(const JukeBox& jukeBox, const JukeBoxSong& song) {
  // The file name is one path segment: "a b.mp3" and "a#b.mp3" name the files they say.
  return jukeBox.jukeboxDownloadUrl + host::EncodeUrlPath(song.file);
}

bool DataManager::IsSongDownloaded(const JukeBoxSong& song) const {
  const std::string path = song.GetPath();
  return !path.empty() && host::Files::Exists(path);
}

int DataManager::RemoveInterruptedSongStores() {
  const std::filesystem::path folder = engine_.Platform().PersistentDataPath();
  std::error_code ec;
  int removed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // Only a song's own temporary files: other stores in this folder may be writing theirs.
    if (!IsSongFileName(host::Files::InterruptedWriteTarget(name))) continue;
    if (!entry.is_regular_file(ec)) continue;
    if (std::filesystem::remove(entry.path(), ec)) {
      ++removed;
      host::Log("--->DATA MANAGER removed " + name + ", a song store that did not finish");
    }
  }
  return removed;
}

// [SECTION] Download and read back

host::Task DataManager::DownloadAudioFile(std::string url, std::string id, AudioDownloadEnd onEnd) {
  host::AudioType type = host::AudioTypeOfFileName(UrlFileName(url));
  if (type == host::AudioType::Unknown) type = host::AudioType::Mpeg;
  auto request = host::WebRequest::Create(engine_, url, host::WebKind::Audio, type);
  // Song addresses come from the remote catalogue: local files only when the configuration host
  // itself is the app's own folder.
  request->AllowFiles(ConfigHost(engine_).rfind("file://", 0) == 0);
  request->Send();
  co_await request;
  std::shared_ptr<host::AudioClip> clip;
  std::vector<std::uint8_t> bytes;
  if (request->Result() != host::WebResult::Success) {
    host::LogError("error getting audio file : " + url + "\n error: " + request->Error());
  } else {
    bytes.assign(request->Bytes().begin(), request->Bytes().end());
    clip = request->Clip();
  }
  if (onEnd) onEnd(id, std::move(clip), std::move(bytes));
}

host::Task DataManager::GetAudioFile(std::string path, host::AudioType type,
                                     std::function<void(std::shared_ptr<host::AudioClip>)> onEnd) {
  auto request =
      host::WebRequest::Create(engine_, host::Files::FileUrlOf(path), host::WebKind::Audio, type);
  request->AllowFiles(true);
  if (!host::Files::Exists(path)) co_return;
  request->Send();
  co_await request;
  std::shared_ptr<host::AudioClip> clip;
  if (request->Error().empty()) {
    clip = request->Clip();
  } else {
    host::LogError("error getting audio file : " + path + "\n error: " + request->Error());
  }
  if (clip) {
    host::Log("got audiofile, length is : " + std::to_string(clip->Samples()));
  } else {
    host::Log("got audiofile, it is null!");
  }
  if (onEnd) onEnd(std::move(clip));
}

// [SECTION] Old files and stored downloads

bool DataManager::TakeOverOldSongFile(const JukeBoxSong& song) {
  const std::string path = song.GetPath();
  const std::string oldPath = song.GetOldPath();
  if (path.empty() || oldPath.empty()) return false;
  if (host::Files::Exists(path) || !host::Files::Exists(oldPath)) return false;
  host::Log("old file found in " + oldPath);
  std::string error;
  if (!host::Files::Move(oldPath, path, &error)) {
    host::LogError("--->DATA MANAGER old song file not taken over: " + error);
    return false;
  }
  return true;
}

void DataManager::StoreSongFile(const JukeBoxSong& song, std::vector<std::uint8_t> bytes,
                                std::function<void(bool)> onStored) {
  const std::string path = song.GetPath();
  if (path.empty() || bytes.empty()) {
    host::LogError("--->DATA MANAGER song '" + song.inAppID +
                   "' not stored: " + (path.empty() ? "no usable file name" : "no bytes"));
    if (onStored) onStored(false);
    return;
  }
  auto error = std::make_shared<std::string>();
  engine_.FileWorker().Post(
      [path, bytes = std::move(bytes), error] {
        return host::Files::WriteAtomic(path, bytes, error.get());
      },
      [id = song.inAppID, error, onStored = std::move(onStored)](bool ok) {
        if (!ok) host::LogError("--->DATA MANAGER song '" + id + "' not stored: " + *error);
        if (onStored) onStored(ok);
      });
}

}  // namespace mochi
