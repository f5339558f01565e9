/*
 * Runs HTTP transfers through Emscripten's fetch and hands their results out by polling. Get files
 * a transfer under a new number in transfers_; a callback, a time-out or a refusal removes it and
 * queues an answer in ended_, which TakeEnded gives out in order. The static callbacks carry only
 * that number and find their way back through gDevice, so one that comes after its transfer has
 * gone does nothing. File addresses skip the map: they are read at once and their answer is queued
 * before Get returns.
 */
#include "platform/web/WebFetch.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <filesystem>
#include <system_error>

#include "host/io/Files.h"

// Stops the page's request of a fetch in flight, its handlers first: Emscripten 3.1.6's
// emscripten_fetch_close frees the fetch but lets the request run on, and its handlers would then
// write into the freed memory.
// JavaScript, as the page reads it:
// clang-format off
EM_JS(void, mochi_web_abort_fetch, (unsigned id), {
  if (typeof Fetch === "undefined" || !Fetch.xhrs) return;
  var xhr = Fetch.xhrs[id - 1];
  if (!xhr) return;
  xhr.onload = xhr.onerror = xhr.ontimeout = xhr.onprogress = xhr.onreadystatechange = null;
  xhr.abort();
});
// clang-format on

namespace platform::web {

namespace {

/// The fetches' owner: callbacks reach the device through it (one device per page).
WebFetch* gDevice = nullptr;

// Gives -1 for anything but a hex digit, which lets the decoder test both digits before it
// combines them.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

/// Ends a fetch that has not finished: nothing of it runs afterwards.
void CloseInFlight(emscripten_fetch_t* fetch) {
  if (!fetch) return;
  fetch->userData = nullptr;  // the error handler that closing calls finds no transfer
  mochi_web_abort_fetch(fetch->id);
  emscripten_fetch_close(fetch);
}

}  // namespace

std::string FilePathOfUrl(const std::string& url) {
  if (!StartsWith(url, "file://")) return {};
  std::string rest = url.substr(7);
  if (rest.empty() || rest.front() != '/') return {};  // a host part ("file://server/") is refused
  // The query and fragment are cut before decoding, so an escaped %3F or %23 stays part of the
  // file name: "/a%3Fb?x" gives "/a?b".
  rest = rest.substr(0, rest.find_first_of("?#"));
  std::string path;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // A percent sign without two hex digits after it is kept as it stands. With them, "%20" gives
    // 2 * 16 + 0 = 32, a space.
    if (rest[i] == '%' && i + 2 < rest.size() && HexValue(rest[i + 1]) >= 0 &&
        HexValue(rest[i + 2]) >= 0) {
      const char c = static_cast<char>(HexValue(rest[i + 1]) * 16 + HexValue(rest[i + 2]));
      // A zero byte would end the path early wherever it is passed on as a C string, so the whole
      // address is refused.
      if (c == '\0') return {};
      path += c;
      i += 2;
    } else {
      path += rest[i];
    }
  }
  // "file:////x" names "/x", as on the desktop.
  while (path.size() > 1 && path[0] == '/' && path[1] == '/') path.erase(0, 1);
  return path;
}

WebFetch::~WebFetch() {
  for (auto& [id, transfer] : transfers_) {
    CloseInFlight(transfer.fetch);
    transfer.fetch = nullptr;
  }
  // Cleared only if it still points here, since a later Get on another device may have taken it
  // over.
  if (gDevice == this) gDevice = nullptr;
}

std::uint64_t WebFetch::Get(const std::string& url, const host::HttpTransferLimits& limits) {
  gDevice = this;
  // Numbers start at 1, so a null userData can stand for "no transfer" in Find.
  const std::uint64_t id = ++next_;
  if (StartsWith(url, "file://")) {
    ReadFile(id, url, limits);
    return id;
  }
  if (!StartsWith(url, "http://") && !StartsWith(url, "https://")) {
    End(id, {.networkError = true, .error = "only http and https addresses are fetched"});
    return id;
  }
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  // The browser gets the same total limit that CheckTimes tests; whichever notices first ends the
  // transfer. Zero sets no limit.
  attr.timeoutMSecs =
      limits.totalTimeoutMs > 0 ? static_cast<unsigned long>(limits.totalTimeoutMs) : 0;
  attr.onsuccess = OnSuccess;
  attr.onerror = OnError;
  attr.onprogress = OnProgress;
  attr.onreadystatechange = OnReadyState;
  // The transfer's number, not a pointer: a callback after it ended finds nothing.
  attr.userData = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
  // The entry must exist before the request starts, because a callback may run inside
  // emscripten_fetch and looks for it.
  Transfer& transfer = transfers_[id];
  transfer.limits = limits;
  transfer.started = transfer.lastProgress = Clock::now();
  emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str());
  // Looked up afresh: if a callback has already ended the transfer, the reference above points at
  // an erased entry.
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return id;  // ended already (an error reported at once)
  if (!fetch) {
    transfers_.erase(it);
    End(id, {.networkError = true, .error = "the browser refused the request"});
    return id;
  }
  it->second.fetch = fetch;
  return id;
}

void WebFetch::ReadFile(std::uint64_t id, const std::string& url,
                        const host::HttpTransferLimits& limits) {
  host::HttpAnswer answer;
  // Failure is assumed from the start, so each early return below reports one; it is cleared only
  // once the bytes have been read.
  answer.networkError = true;
  if (!limits.allowFiles) {
    answer.error = "file addresses are not allowed for this request";
    End(id, std::move(answer));
    return;
  }
  const std::string path = FilePathOfUrl(url);
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
    answer.error = "no file at " + url;
    End(id, std::move(answer));
    return;
  }
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > limits.maxBody) {
    // Only a size that was read and is too large counts as over the limit; a failed size query is
    // a plain error. A file of exactly maxBody bytes passes.
    answer.overLimit = !ec;
    answer.error = ec ? "can't read " + path : "file larger than the cap";
    End(id, std::move(answer));
    return;
  }
  std::string error;
  auto bytes = host::Files::ReadBytes(path, &error);
  if (!bytes) {
    answer.error = error;
    End(id, std::move(answer));
    return;
  }
  answer.networkError = false;
  answer.body.assign(bytes->begin(), bytes->end());
  End(id, std::move(answer));
}

// Forgets a transfer whether it is still running or its answer is waiting, so TakeEnded does not
// report it afterwards. An unknown number does nothing.
void WebFetch::Cancel(std::uint64_t transfer) {
  auto it = transfers_.find(transfer);
  if (it != transfers_.end()) {
    emscripten_fetch_t* fetch = it->second.fetch;
    transfers_.erase(it);
    CloseInFlight(fetch);
  }
  std::erase_if(ended_, [&](const auto& entry) { return entry.first == transfer; });
}

bool WebFetch::TakeEnded(std::uint64_t& transfer, host::HttpAnswer& answer) {
  // Time-outs are noticed only here, so the caller has to keep polling for a silent transfer to
  // end.
  CheckTimes();
  if (ended_.empty()) return false;
  transfer = ended_.front().first;
  answer = std::move(ended_.front().second);
  ended_.pop_front();
  return true;
}

// Only queues the answer. Whoever calls it for a transfer in the map also erases the entry, or the
// transfer could end a second time.
void WebFetch::End(std::uint64_t id, host::HttpAnswer answer) {
  ended_.emplace_back(id, std::move(answer));
}

WebFetch::Transfer* WebFetch::Find(emscripten_fetch_t* fetch, std::uint64_t* id) {
  if (!gDevice || !fetch || !fetch->userData) return nullptr;
  const auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(fetch->userData));
  auto it = gDevice->transfers_.find(key);
  if (it == gDevice->transfers_.end()) return nullptr;
  if (id) *id = key;
  return &it->second;
}

void WebFetch::OnSuccess(emscripten_fetch_t* fetch) {
  std::uint64_t id = 0;
  Transfer* transfer = Find(fetch, &id);
  if (!transfer) return;
  host::HttpAnswer answer;
  answer.status = fetch->status;
  // The cap is tested again here, before the body is copied. The limits are read through the map
  // entry, so this must come before the erase.
  if (fetch->numBytes > transfer->limits.maxBody) {
    answer.networkError = answer.overLimit = true;
  } else {
    answer.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  }
  gDevice->transfers_.erase(id);
  gDevice->End(id, std::move(answer));
  // Closing frees the fetch and its data, so it comes after the body has been copied into the
  // answer.
  emscripten_fetch_close(fetch);
}

void WebFetch::OnError(emscripten_fetch_t* fetch) {
  std::uint64_t id = 0;
  Transfer* transfer = Find(fetch, &id);
  if (!transfer) return;
  host::HttpAnswer answer;
  // A status outside 2xx is an answer (its body kept, within the cap); none is no connection.
  if (fetch->status != 0 && fetch->status != 0xFFFF) {
    answer.status = fetch->status;
    // A body over the cap is left out, but the status is still reported: a 404 with too long a
    // page arrives as a 404 with an empty body.
    if (fetch->numBytes <= transfer->limits.maxBody && fetch->data) {
      answer.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
  } else {
    answer.networkError = true;
    answer.error = fetch->statusText[0] ? std::string("no answer: ") + fetch->statusText
                                        : "no answer (refused, unreachable or timed out)";
  }
  gDevice->transfers_.erase(id);
  gDevice->End(id, std::move(answer));
  fetch->userData = nullptr;
  emscripten_fetch_close(fetch);
}

void WebFetch::OnProgress(emscripten_fetch_t* fetch) {
  Transfer* transfer = Find(fetch);
  if (!transfer) return;
  const std::uint64_t loaded = fetch->dataOffset + fetch->numBytes;
  // Only a higher byte count restarts the stall clock; an event that brings nothing new does not
  // keep a transfer alive.
  if (loaded > transfer->received) {
    transfer->received = loaded;
    transfer->lastProgress = Clock::now();
  }
  transfer->headers = true;
  // The declared length or the bytes so far pass the cap: ended now, not when all has come.
  if (fetch->totalBytes > transfer->limits.maxBody || loaded > transfer->limits.maxBody) {
    std::uint64_t id = 0;
    // Asked again for the number alone, which the erase needs. The transfer pointer is dead after
    // that erase, and the fetch after CloseInFlight.
    Find(fetch, &id);
    gDevice->transfers_.erase(id);
    gDevice->End(id, {.networkError = true, .overLimit = true});
    CloseInFlight(fetch);
  }
}

void WebFetch::OnReadyState(emscripten_fetch_t* fetch) {
  Transfer* transfer = Find(fetch);
  if (!transfer) return;
  if (fetch->readyState >= 2 && !transfer->headers) {  // HEADERS_RECEIVED
    transfer->headers = true;
    // The stall time counts from the headers, not from the start: with headers after 9 s and a
    // stall limit of 5 s, the transfer may stay silent until 14 s.
    transfer->lastProgress = Clock::now();
  }
}

void WebFetch::CheckTimes() {
  const auto now = Clock::now();
  for (auto it = transfers_.begin(); it != transfers_.end();) {
    const Transfer& t = it->second;
    std::string reason;
    // Before the headers only the connect limit and the total apply, after them the stall limit
    // and the total. The first limit found passed gives the reason.
    if (!t.headers && now - t.started > std::chrono::milliseconds(t.limits.connectTimeoutMs)) {
      reason = "no answer within " + std::to_string(t.limits.connectTimeoutMs) + " ms";
    } else if (t.headers && now - t.lastProgress > std::chrono::seconds(t.limits.stallSeconds)) {
      reason = "the transfer stalled for " + std::to_string(t.limits.stallSeconds) + " s";
    } else if (t.limits.totalTimeoutMs > 0 &&
               now - t.started > std::chrono::milliseconds(t.limits.totalTimeoutMs)) {
      reason = "the transfer took longer than " + std::to_string(t.limits.totalTimeoutMs) + " ms";
    }
    if (reason.empty()) {
      ++it;
      continue;
    }
    const std::uint64_t id = it->first;
    // The fetch is copied out before the erase destroys the entry that holds it. The erase returns
    // the next entry, so the loop goes on without an increment.
    emscripten_fetch_t* fetch = it->second.fetch;
    it = transfers_.erase(it);
    End(id, {.networkError = true, .error = std::move(reason)});
    CloseInFlight(fetch);
  }
}

}  // namespace platform::web
