/*
 * Keeps one row's state in two independent flags, downloading and reading_; either one makes the
 * row busy, which turns the indicator and blocks taps. A tap only sends SELECTED_SONG and changes
 * nothing here; StartDownload marks the row, and EndSongDownload or DownloadFailed releases it.
 */
#include "dance/ListItemSong.h"

#include <algorithm>

#include "core/EventManager.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/ui/Image.h"

namespace mochi {

void ListItemSong::Start() {
  EventManager::Manager().Listen(*this, Evento::END_SONG_DOWNLOAD);
  ShowIndicator(Busy());
}

void ListItemSong::ShowIndicator(bool shown) {
  host::Image* indicator = downloadImage.Get();
  if (!indicator) return;
  // The ring is emptied only on going from hidden to shown, so a repeated call while busy does not
  // restart the turn.
  if (shown && !indicator->Object().ActiveSelf()) indicator->SetFillAmount(0.0f);
  indicator->Object().SetActive(shown);
}

void ListItemSong::ShowDownloadBadge(bool shown) {
  if (host::GameObject* badge = downloadBadge.Get()) badge->SetActive(shown && !Busy());
}

void ListItemSong::Update() {
  if (!Busy()) return;
  host::Image* indicator = downloadImage.Get();
  if (!indicator) return;
  float fill = indicator->FillAmount();
  // The equality test relies on std::min below capping the fill at exactly 1. With waitTime 2, a
  // 0.5 s frame adds 0.25.
  if (fill == 1.0f) fill = 0.0f;
  const float turn = waitTime > 0.0f ? 1.0f / waitTime : 1.0f;
  indicator->SetFillAmount(std::min(1.0f, fill + turn * GetEngine().Clock().DeltaTime()));
}

void ListItemSong::OnClick() {
  if (Busy()) return;
  EventManager::Manager().Send(Evento::SELECTED_SONG, host::Value(songId));
}

void ListItemSong::StartDownload() {
  downloading = true;
  if (host::GameObject* badge = downloadBadge.Get()) badge->SetActive(false);
  ShowIndicator(true);
}

void ListItemSong::EndSongDownload(const std::string& id) {
  host::Log("LIS End song download " + id);
  if (id != songId) return;
  downloading = false;
  ShowIndicator(Busy());
  if (host::GameObject* badge = downloadBadge.Get()) badge->SetActive(false);
}

void ListItemSong::DownloadFailed() {
  // Cleared before the badge call, because ShowDownloadBadge keeps the cloud hidden while Busy().
  downloading = false;
  ShowIndicator(Busy());
  ShowDownloadBadge(true);
}

void ListItemSong::SetReading(bool reading) {
  reading_ = reading;
  ShowIndicator(Busy());
}

}  // namespace mochi
