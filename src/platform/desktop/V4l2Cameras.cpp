// V4L2 cameras (the contract is in the header).
//   [SECTION] Node access   — requests that list and set what a node offers
//   [SECTION] Device        — one opened camera: buffers, streaming, reading pictures
//   [SECTION] System calls  — the real calls behind V4l2System
//   [SECTION] Driver        — scanning the folder, naming, facing, opening
#include "platform/desktop/V4l2Cameras.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>

#include "host/image/Texture.h"
#include "host/os/Log.h"
#include "platform/desktop/V4l2Frames.h"

namespace platform::desktop {

// [SECTION] Node access

namespace {

// strerror keeps its text in storage a later call may overwrite, so the message is copied into a
// string at once. Callers must read errno before any other call can change it.
std::string ErrorText(int error) {
  return std::strerror(error);
}

/// A fixed-size text field of the kernel's, made printable (a card name comes from the device).
std::string FieldText(const __u8* field, std::size_t size) {
  // The loop stops at the first zero byte or at the field's end, so a name that fills the whole
  // field needs no terminator. Unprintable bytes become spaces and trailing spaces are then cut,
  // so a field of nothing else comes back empty.
  std::string text;
  for (std::size_t i = 0; i < size && field[i]; ++i) {
    const char c = static_cast<char>(field[i]);
    // The cast to unsigned char is required: isprint is undefined for the negative values a plain
    // char can hold.
    text += std::isprint(static_cast<unsigned char>(c)) ? c : ' ';
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

/// The node captures video by streaming (a metadata node or an output device does not).
bool CapturesVideo(const v4l2_capability& cap) {
  // `capabilities` covers the whole physical device, while `device_caps` covers just this node.
  // Where the driver fills the latter it has to win, or the metadata node of a webcam would pass
  // as a camera.
  const std::uint32_t caps =
      (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
  return (caps & V4L2_CAP_VIDEO_CAPTURE) && (caps & V4L2_CAP_STREAMING);
}

/// The formats we read among those the node offers.
std::vector<std::uint32_t> ReadableFormats(V4l2System& sys, int fd) {
  std::vector<std::uint32_t> formats;
  // The driver ends the list by failing the request. The bound of 64 ends the loop even for a
  // driver that keeps answering.
  for (std::uint32_t i = 0; i < 64; ++i) {
    v4l2_fmtdesc desc{};
    desc.index = i;
    desc.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (sys.Ioctl(fd, VIDIOC_ENUM_FMT, &desc) != 0) break;
    if (desc.pixelformat == kFourccYuyv || desc.pixelformat == kFourccMjpeg) {
      formats.push_back(desc.pixelformat);
    }
  }
  return formats;
}

// V4L2 gives the time between frames, so the rate is its inverse: 1/30 s gives 30, 1001/30000 s
// gives about 29.97. A zero numerator yields 0, which callers treat as unknown.
double Fps(const v4l2_fract& interval) {
  return interval.numerator > 0 ? static_cast<double>(interval.denominator) / interval.numerator
                                : 0.0;
}

/// Highest frame rate of a format at a size; 0 when the node does not say.
double MaxFps(V4l2System& sys, int fd, std::uint32_t fourcc, int width, int height) {
  double best = 0.0;
  for (std::uint32_t i = 0; i < 64; ++i) {
    v4l2_frmivalenum ival{};
    ival.index = i;
    ival.pixel_format = fourcc;
    ival.width = static_cast<std::uint32_t>(width);
    ival.height = static_cast<std::uint32_t>(height);
    if (sys.Ioctl(fd, VIDIOC_ENUM_FRAMEINTERVALS, &ival) != 0) break;
    // A range arrives as a single entry, and its shortest interval is its highest rate, so there
    // is nothing more to list.
    if (ival.type != V4L2_FRMIVAL_TYPE_DISCRETE) return Fps(ival.stepwise.min);
    best = std::max(best, Fps(ival.discrete));
  }
  return best;
}

/// Every size the node offers in `fourcc`, with its best rate. A node that offers a range (or
/// does not list its sizes) is asked for the wanted size, clamped into the range.
void AddOptions(V4l2System& sys, int fd, std::uint32_t fourcc, int width, int height,
                std::vector<FormatOption>& options) {
  for (std::uint32_t i = 0; i < 256; ++i) {
    v4l2_frmsizeenum size{};
    size.index = i;
    size.pixel_format = fourcc;
    if (sys.Ioctl(fd, VIDIOC_ENUM_FRAMESIZES, &size) != 0) {
      // Failing on the first index means the node lists no sizes, so the wanted size goes in as a
      // guess with an unknown rate; SetFormat later reads back what the node really took. Failing
      // on a later index is just the end of the list.
      if (i == 0) options.push_back({fourcc, width, height, 0.0});
      return;
    }
    if (size.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
      const int w = static_cast<int>(size.discrete.width),
                h = static_cast<int>(size.discrete.height);
      options.push_back({fourcc, w, h, MaxFps(sys, fd, fourcc, w, h)});
      continue;
    }
    const v4l2_frmsize_stepwise& s = size.stepwise;
    // Clamps the wanted value into the range, then rounds down to a step counted from the lower
    // end. Wanting 1000 from 160 to 1920 in steps of 16: 840 / 16 is 52, so the result is 160 +
    // 832 = 992. A step of 0 is taken as 1 to avoid dividing by zero.
    auto fit = [](int want, std::uint32_t lo, std::uint32_t hi, std::uint32_t step) {
      const int v = std::clamp(want, static_cast<int>(lo), static_cast<int>(hi));
      const int st = std::max(1, static_cast<int>(step));
      return static_cast<int>(lo) + (v - static_cast<int>(lo)) / st * st;
    };
    const int w = fit(width, s.min_width, s.max_width, s.step_width);
    const int h = fit(height, s.min_height, s.max_height, s.step_height);
    options.push_back({fourcc, w, h, MaxFps(sys, fd, fourcc, w, h)});
    return;
  }
}

// Anything but YUYV is called MJPEG, which holds because SetFormat lets no third format through.
const char* FormatName(std::uint32_t fourcc) {
  return fourcc == kFourccYuyv ? "YUYV" : "MJPEG";
}

/// What the node was set to deliver.
struct Format {
  std::uint32_t fourcc = 0;
  int width = 0;
  int height = 0;
  std::size_t stride = 0;  // bytes per YUYV row
  bool fullRange = false;
};

/// Sets the node to `fourcc` at `width` × `height` and reads back what it took. False (with the
/// reason) when it took something we cannot read.
bool SetFormat(V4l2System& sys, int fd, std::uint32_t fourcc, int width, int height, Format& out,
               std::string& why) {
  // VIDIOC_S_FMT may succeed and still change the size or pixel format, writing its choice back
  // into `fmt`. Everything after the call therefore reads `fmt`, not the arguments, and `out` is
  // filled only once those values have passed the checks.
  v4l2_format fmt{};
  fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  fmt.fmt.pix.width = static_cast<std::uint32_t>(width);
  fmt.fmt.pix.height = static_cast<std::uint32_t>(height);
  fmt.fmt.pix.pixelformat = fourcc;
  fmt.fmt.pix.field = V4L2_FIELD_NONE;
  if (sys.Ioctl(fd, VIDIOC_S_FMT, &fmt) != 0) {
    why = "it refused the format (" + ErrorText(errno) + ")";
    return false;
  }
  const v4l2_pix_format& p = fmt.fmt.pix;
  if (p.pixelformat != kFourccYuyv && p.pixelformat != kFourccMjpeg) {
    why = "it gives neither YUYV nor MJPEG pictures";
    return false;
  }
  // YUYV shares its colour between two neighbouring pixels, hence a width of at least 2. The upper
  // bound keeps the conversions to int and later size arithmetic small.
  if (p.width < 2 || p.height < 1 || p.width > 16384 || p.height > 16384) {
    why = "it gives pictures of " + std::to_string(p.width) + " x " + std::to_string(p.height) +
          " pixels";
    return false;
  }
  out.fourcc = p.pixelformat;
  out.width = static_cast<int>(p.width);
  out.height = static_cast<int>(p.height);
  // Drivers may pad rows or leave this field at 0. A width of 640 gives at least 1280 bytes, while
  // a reported 1344 is kept; a smaller stride would make rows overlap.
  out.stride = std::max<std::size_t>(p.bytesperline, static_cast<std::size_t>(out.width) * 2);
  // A driver may leave the range at "default", which has a meaning only together with the colour
  // space and encoding. The kernel's own macro resolves it; `false` says the data is not RGB.
  const std::uint32_t quantization = p.quantization != V4L2_QUANTIZATION_DEFAULT
                                         ? p.quantization
                                         : static_cast<std::uint32_t>(V4L2_MAP_QUANTIZATION_DEFAULT(
                                               false, p.colorspace, p.ycbcr_enc));
  out.fullRange = quantization == V4L2_QUANTIZATION_FULL_RANGE;
  return true;
}

/// Asks for `fps` frames per second; the rate the node took (0 when it cannot be set).
double SetRate(V4l2System& sys, int fd, int fps) {
  // The current parameters are fetched first, both to learn whether the interval can be set and so
  // that the other fields go back unchanged.
  v4l2_streamparm parm{};
  parm.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  if (sys.Ioctl(fd, VIDIOC_G_PARM, &parm) != 0 ||
      !(parm.parm.capture.capability & V4L2_CAP_TIMEPERFRAME)) {
    return 0.0;
  }
  parm.parm.capture.timeperframe = {1, static_cast<std::uint32_t>(fps)};
  if (sys.Ioctl(fd, VIDIOC_S_PARM, &parm) != 0) return 0.0;
  // The driver replaces the requested interval with the nearest it supports, so this may differ
  // from `fps`.
  return Fps(parm.parm.capture.timeperframe);
}

}  // namespace

// [SECTION] Device

namespace {

// One camera, made by V4l2Cameras::Open with its node already open and its format set. Start maps
// and queues the buffers and begins streaming, Pause keeps node and buffers, and Stop gives up
// both. A Start after Stop goes through Reopen, which must find the same camera giving the same
// pictures. The object owns the descriptor and the mappings.
class V4l2Camera : public host::CameraDevice {
 public:
  V4l2Camera(std::shared_ptr<V4l2System> sys, int fd, std::filesystem::path path, std::string name,
             std::string card, Format format, int fps)
      : sys_(std::move(sys)),
        fd_(fd),
        path_(std::move(path)),
        name_(std::move(name)),
        card_(std::move(card)),
        format_(format),
        fps_(fps),
        broken_(name_, std::max(30, fps * 3)) {}
  ~V4l2Camera() override { Stop(); }
  V4l2Camera(const V4l2Camera&) = delete;
  V4l2Camera& operator=(const V4l2Camera&) = delete;

  int Width() const override { return format_.width; }
  int Height() const override { return format_.height; }

  bool Start() override {
    if (state_ == State::Streaming) return true;
    if (fd_ < 0 && !Reopen()) return false;
    // Buffers survive a Pause, so they are mapped only on the first Start or after a Stop.
    // MapBuffers can fail halfway; Stop then unmaps those it did map.
    if (buffers_.empty() && !MapBuffers()) {
      Stop();
      return false;
    }
    // The driver can fill only queued buffers, and both a fresh mapping and a stream that was
    // switched off leave none queued.
    for (std::uint32_t i = 0; i < buffers_.size(); ++i) {
      if (!Queue(i)) {
        Stop();
        return false;
      }
    }
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (sys_->Ioctl(fd_, VIDIOC_STREAMON, &type) != 0) {
      // errno is saved before the message is built, since allocating strings may change it.
      const int error = errno;
      host::LogError("Camera '" + name_ + "' did not start streaming: " +
                     (error == EBUSY ? "another program is using it" : ErrorText(error)));
      Stop();
      return false;
    }
    state_ = State::Streaming;
    broken_.Reset();
    return true;
  }

  void Pause() override {
    if (state_ != State::Streaming) return;
    // Ending the stream hands every buffer back; Start queues them again.
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // The result is ignored on purpose of cleanup: a node that has vanished refuses this too, and
    // Stop must still be able to go on.
    sys_->Ioctl(fd_, VIDIOC_STREAMOFF, &type);
    state_ = State::Paused;
  }

  // The order matters: streaming ends first, then the mappings go, then a request for zero buffers
  // makes the driver free its own, which it may refuse while they are still mapped. Closing comes
  // last because the requests need the descriptor. A second call finds no buffers and no
  // descriptor and changes nothing.
  void Stop() override {
    Pause();
    for (const Buffer& b : buffers_) sys_->Unmap(b.start, b.length);
    if (!buffers_.empty() && fd_ >= 0) {
      v4l2_requestbuffers req{};
      req.count = 0;
      req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
      req.memory = V4L2_MEMORY_MMAP;
      sys_->Ioctl(fd_, VIDIOC_REQBUFS, &req);
    }
    buffers_.clear();
    if (fd_ >= 0) sys_->Close(fd_);
    fd_ = -1;
    state_ = State::Idle;
  }

  // Returns Frame when `picture` was filled, None when there is nothing new to show, and Lost when
  // the camera should be given up. The caller must supply a texture of exactly Width by Height;
  // with another size nothing is dequeued.
  host::CameraRead Read(double, host::Texture& picture) override {
    if (state_ != State::Streaming) return host::CameraRead::None;
    if (picture.Width() != format_.width || picture.Height() != format_.height) {
      return host::CameraRead::None;
    }
    // Take every picture that is ready; hand the older ones straight back.
    v4l2_buffer newest{};
    bool have = false;
    // The non-blocking descriptor makes the dequeue fail with EAGAIN once no picture is left,
    // which is the normal way out. If buffers 2, 3 and 0 are ready, 2 and 3 are queued again as
    // newer ones turn up, and 0 is converted.
    for (;;) {
      v4l2_buffer buf{};
      buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
      buf.memory = V4L2_MEMORY_MMAP;
      if (sys_->Ioctl(fd_, VIDIOC_DQBUF, &buf) == 0) {
        // An index beyond the mapped buffers would read outside `buffers_`, so it is passed over.
        if (buf.index >= buffers_.size()) continue;
        if (have && !Queue(newest.index)) return host::CameraRead::Lost;
        newest = buf;
        have = true;
        continue;
      }
      const int error = errno;
      if (error == EAGAIN) break;
      if (error == EIO) {
        // A passing fault of the driver (a lost signal); it may have kept the buffer.
        if (broken_.Drop("the driver reported an input error")) return host::CameraRead::Lost;
        // Leaves the loop rather than the method, so a picture dequeued before the fault is still
        // converted below.
        break;
      }
      Gone(error);
      return host::CameraRead::Lost;
    }
    if (!have) return host::CameraRead::None;

    const Buffer& b = buffers_[newest.index];
    // The byte count comes from the driver, so it is cut to the mapped length to keep reads inside
    // the buffer.
    const std::span<const std::uint8_t> bytes(static_cast<const std::uint8_t*>(b.start),
                                              std::min<std::size_t>(newest.bytesused, b.length));
    std::string why;
    bool ok = false;
    if (newest.flags & V4L2_BUF_FLAG_ERROR) {
      why = "the camera marked it as damaged";
    } else if (bytes.empty()) {
      why = "it is empty";
    } else if (format_.fourcc == kFourccYuyv) {
      ok = YuyvToRgb(bytes, format_.stride, format_.fullRange, picture);
      if (!ok) why = "it is shorter than a whole picture";
    } else {
      ok = DecodeMjpegFrame(bytes, picture, why);
    }
    // The buffer goes back only after the conversion, because the driver may overwrite it as soon
    // as it is queued. This happens before `ok` is looked at, so a broken picture does not cost
    // the stream a buffer.
    if (!Queue(newest.index)) return host::CameraRead::Lost;
    if (!ok) return broken_.Drop(why) ? host::CameraRead::Lost : host::CameraRead::None;
    // A good picture ends the run, so only unbroken stretches of bad ones count towards giving up.
    broken_.Reset();
    return host::CameraRead::Frame;
  }

 private:
  // Idle covers both a new camera, whose node is open, and a stopped one, whose `fd_` is -1; Start
  // tells them apart by the descriptor.
  enum class State { Idle, Streaming, Paused };
  struct Buffer {
    void* start;
    std::size_t length;
  };

  // Repeats the checks made at the first opening and compares the card name with the remembered
  // one. Format and size must match too, because users of this object already rely on its Width
  // and Height. On failure `fd_` returns to -1, so the next Start tries again.
  bool Reopen() {
    fd_ = sys_->Open(path_);
    if (fd_ < 0) {
      host::LogError("Camera '" + name_ + "' could not be opened again: " + ErrorText(errno));
      return false;
    }
    // The node may hold another device by now (cameras unplugged and plugged in again).
    v4l2_capability cap{};
    Format again;
    std::string why;
    if (sys_->Ioctl(fd_, VIDIOC_QUERYCAP, &cap) != 0) {
      why = "it does not answer (" + ErrorText(errno) + ")";
    } else if (!CapturesVideo(cap) || FieldText(cap.card, sizeof cap.card) != card_) {
      why = "another device is at " + path_.string() + " now";
    } else if (!SetFormat(*sys_, fd_, format_.fourcc, format_.width, format_.height, again, why)) {
      // `why` says what it refused.
    } else if (again.fourcc != format_.fourcc || again.width != format_.width ||
               again.height != format_.height) {
      why = "it no longer gives the pictures it gave";
    } else {
      // Size and pixel format are equal here, but the row stride or colour range may have changed,
      // so the whole struct is taken over.
      format_ = again;
      SetRate(*sys_, fd_, fps_);
      return true;
    }
    host::LogError("Camera '" + name_ + "' could not be opened again: " + why);
    sys_->Close(fd_);
    fd_ = -1;
    return false;
  }

  // The count is a wish: the driver writes back how many buffers it grants, and the loop follows
  // that number.
  bool MapBuffers() {
    v4l2_requestbuffers req{};
    req.count = V4l2Cameras::kBuffers;
    req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    req.memory = V4L2_MEMORY_MMAP;
    if (sys_->Ioctl(fd_, VIDIOC_REQBUFS, &req) != 0 || req.count == 0) {
      host::LogError("Camera '" + name_ + "' gave no picture buffers: " + ErrorText(errno));
      return false;
    }
    for (std::uint32_t i = 0; i < req.count; ++i) {
      v4l2_buffer buf{};
      buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
      buf.memory = V4L2_MEMORY_MMAP;
      buf.index = i;
      // Starting from MAP_FAILED sends a failed query and a failed mapping through the same error
      // branch.
      void* start = MAP_FAILED;
      if (sys_->Ioctl(fd_, VIDIOC_QUERYBUF, &buf) == 0) {
        start = sys_->Map(fd_, buf.length, buf.m.offset);
      }
      if (start == MAP_FAILED) {
        host::LogError("Camera '" + name_ +
                       "' picture buffer could not be mapped: " + ErrorText(errno));
        return false;
      }
      // Stored one by one, so that after a failure `buffers_` holds exactly the mappings Stop has
      // to undo. The position in the vector equals the driver's buffer index, which Read relies
      // on.
      buffers_.push_back({start, buf.length});
    }
    return true;
  }

  // Hands one buffer to the driver to fill; its contents must not be read again until it is
  // dequeued. A failure is logged here, so callers just pass it on.
  bool Queue(std::uint32_t index) {
    v4l2_buffer buf{};
    buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buf.memory = V4L2_MEMORY_MMAP;
    buf.index = index;
    if (sys_->Ioctl(fd_, VIDIOC_QBUF, &buf) == 0) return true;
    Gone(errno);
    return false;
  }

  // Only reports. The descriptor and the mappings stay until Stop or the destructor releases them.
  void Gone(int error) {
    if (error == ENODEV) {
      host::LogError("Camera '" + name_ + "' was disconnected");
    } else {
      host::LogError("Camera '" + name_ + "' failed: " + ErrorText(error));
    }
  }

  std::shared_ptr<V4l2System> sys_;
  int fd_;
  std::filesystem::path path_;
  std::string name_;
  std::string card_;
  Format format_;
  // The rate asked for, not the one the node took; Reopen asks for it again.
  int fps_;
  BrokenRun broken_;  // three seconds of broken pictures give the camera up
  std::vector<Buffer> buffers_;
  State state_ = State::Idle;
};

}  // namespace

// [SECTION] System calls

int V4l2System::Open(const std::filesystem::path& path) {
  // O_NONBLOCK is what lets Read drain the queue without stalling the main thread. O_CLOEXEC keeps
  // child programs from inheriting the camera and holding it open.
  return open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
}

int V4l2System::Ioctl(int fd, unsigned long request, void* arg) {
  int r = 0;
  do {
    r = ioctl(fd, request, arg);
  } while (r == -1 && errno == EINTR);
  return r;
}

void* V4l2System::Map(int fd, std::size_t length, std::uint32_t offset) {
  // The mapping must be shared: with a private one, the pictures the driver writes would not
  // reliably show up here.
  return mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, offset);
}

void V4l2System::Unmap(void* start, std::size_t length) {
  munmap(start, length);
}

void V4l2System::Close(int fd) {
  close(fd);
}

bool V4l2System::IsDevice(const std::filesystem::path& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

// [SECTION] Driver

V4l2Cameras::V4l2Cameras(std::filesystem::path folder, std::shared_ptr<V4l2System> system)
    : folder_(std::move(folder)), system_(std::move(system)) {}

void V4l2Cameras::WarnOnce(const std::filesystem::path& path, const std::string& text, bool error) {
  // The key joins path and text, so a node whose problem changes is logged again, while the same
  // message on each scan is not. A newline separates the two parts.
  if (!warned_.insert(path.string() + '\n' + text).second) return;
  if (error) {
    host::LogError(text);
  } else {
    host::Log(text);
  }
}

// Lists the numbered nodes in order, opens each briefly to question it, then settles names and
// facing over the finished list. Nodes that fail a test are skipped without ending the scan.
std::vector<V4l2Cameras::Node> V4l2Cameras::Scan() {
  std::vector<std::pair<int, std::filesystem::path>> candidates;
  std::error_code ec;
  // With the error code, a missing or unreadable folder gives an empty loop instead of an
  // exception, and so an empty camera list.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    const std::string file = entry.path().filename().string();
    // Accepts "video" followed by one to five characters, which the next check requires to be
    // digits. The number is thus at most 99999 and std::stoi cannot overflow.
    if (file.size() <= 5 || file.size() > 10 || file.rfind("video", 0) != 0) continue;
    if (!std::all_of(file.begin() + 5, file.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      continue;
    }
    candidates.emplace_back(std::stoi(file.substr(5)), entry.path());
  }
  // Directory order is unspecified, and names and facing depend on position. Sorting by number
  // puts video2 before video10, which sorting by text would not.
  std::sort(candidates.begin(), candidates.end());

  std::vector<Node> nodes;
  for (const auto& [number, path] : candidates) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) continue;  // gone since the listing
    if (!system_->IsDevice(path)) {
      WarnOnce(path, path.string() + " skipped: not a device", false);
      continue;
    }
    const int fd = system_->Open(path);
    if (fd < 0) {
      const int error = errno;
      if (error == EACCES || error == EPERM) {
        WarnOnce(path,
                 "Camera " + path.string() +
                     " is not allowed to this user (is the user in the 'video' group?)",
                 true);
      } else if (error != ENOENT && error != ENODEV) {
        WarnOnce(path, "Camera " + path.string() + " could not be opened: " + ErrorText(error),
                 true);
      }
      continue;
    }
    v4l2_capability cap{};
    if (system_->Ioctl(fd, VIDIOC_QUERYCAP, &cap) != 0) {
      WarnOnce(path, path.string() + " skipped: not a video device", false);
    } else if (CapturesVideo(cap)) {
      const std::string card = FieldText(cap.card, sizeof cap.card);
      if (ReadableFormats(*system_, fd).empty()) {
        WarnOnce(path,
                 "Camera '" + card + "' (" + path.string() +
                     ") skipped: it gives neither YUYV nor MJPEG pictures",
                 false);
      } else {
        // Only the shown name gets the "Camera 0" style fallback. `card` stays as the device gave
        // it, because Reopen compares it with a fresh reading.
        nodes.push_back({path, card, {card.empty() ? "Camera " + std::to_string(number) : card}});
      }
    }
    system_->Close(fd);
  }

  // Repeated names are numbered in node order: two cameras called "HD Cam" become "HD Cam" and "HD
  // Cam (2)". The suffix depends on which cameras are present at this scan.
  std::map<std::string, int> seen;
  for (Node& node : nodes) {
    const int n = ++seen[node.info.name];
    if (n > 1) node.info.name += " (" + std::to_string(n) + ")";
  }
  auto builtIn = [](const Node& node) {
    std::string card = node.card;
    for (char& c : card) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"integrated", "built-in", "builtin", "internal", "facetime"}) {
      if (card.find(word) != std::string::npos) return true;
    }
    return false;
  };
  auto front = std::find_if(nodes.begin(), nodes.end(), builtIn);
  // Without a built-in camera the first one is taken. For an empty list begin equals end, so the
  // check below is still needed.
  if (front == nodes.end()) front = nodes.begin();
  if (front != nodes.end()) front->info.isFrontFacing = true;
  return nodes;
}

std::vector<host::CameraInfo> V4l2Cameras::Devices() {
  std::vector<host::CameraInfo> list;
  for (const Node& node : Scan()) list.push_back(node.info);
  return list;
}

// Scans afresh, so the name is matched against the cameras present now. Each failure logs its
// reason and returns null, closing the descriptor if it was already open.
std::unique_ptr<host::CameraDevice> V4l2Cameras::Open(const std::string& name, int width,
                                                      int height, int fps) {
  const std::vector<Node> nodes = Scan();
  auto node =
      std::find_if(nodes.begin(), nodes.end(), [&](const Node& n) { return n.info.name == name; });
  if (node == nodes.end()) {
    host::LogError("Camera '" + name + "' is not connected");
    return nullptr;
  }
  const int fd = system_->Open(node->path);
  if (fd < 0) {
    host::LogError("Camera '" + name + "' could not be opened: " + ErrorText(errno));
    return nullptr;
  }
  std::vector<FormatOption> options;
  // Sizes of both formats go into one list, so that the choice weighs YUYV against MJPEG as well
  // as size against size.
  for (std::uint32_t fourcc : ReadableFormats(*system_, fd)) {
    AddOptions(*system_, fd, fourcc, width, height, options);
  }
  const FormatOption choice = ChooseFormat(options, width, height, fps);
  Format format;
  // Preset for the case where nothing was chosen and SetFormat never runs; otherwise SetFormat
  // puts its own reason here.
  std::string why = "it offers no picture size";
  if (choice.fourcc == 0 ||
      !SetFormat(*system_, fd, choice.fourcc, choice.width, choice.height, format, why)) {
    host::LogError("Camera '" + name + "' could not be opened: " + why);
    system_->Close(fd);
    return nullptr;
  }
  // A node that cannot set its rate is still used; the rate is then 0 and left out of the log
  // line. Otherwise it is rounded for display, so 29.97 reads as 30.
  const double rate = SetRate(*system_, fd, fps);
  host::Log("Camera '" + name + "' (" + node->path.string() + ") gives " +
            FormatName(format.fourcc) + " pictures of " + std::to_string(format.width) + " x " +
            std::to_string(format.height) +
            (rate > 0.0 ? " at " + std::to_string(static_cast<int>(rate + 0.5)) + " fps" : ""));
  // The camera takes over the descriptor and shares `system_`, so from here on its destructor does
  // the closing.
  return std::make_unique<V4l2Camera>(system_, fd, node->path, name, node->card, format, fps);
}

}  // namespace platform::desktop
