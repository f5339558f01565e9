// The desktop's V4L2 cameras through the engine's camera capture: the listing of a folder of
// nodes, and streaming against a stand-in kernel that answers the V4L2 requests as a webcam's
// driver does and takes the pictures a test hands it.
//   FakeKernel — the stand-in kernel; Desk — a headless engine on V4L2 cameras; then the tests.

#include <gtest/gtest.h>

#include <linux/videodev2.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>

#include "host/image/ImageCodec.h"
#include "host/media/CameraCapture.h"
#include "platform/desktop/V4l2Cameras.h"
#include "platform/desktop/V4l2Frames.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;
using host::Texture;
using platform::desktop::kFourccMjpeg;
using platform::desktop::kFourccYuyv;

namespace {

/// Video nodes by file name, each a small V4L2 capture driver with mmap buffers.
class FakeKernel : public platform::desktop::V4l2System {
 public:
  // The fields down to gone are set by a test to describe the camera. The rest is driver state
  // that requests, Map, Unmap and Close change, and that tests read to see what the stream holds.
  struct Node {
    std::string card = "Integrated Camera";
    std::vector<std::uint32_t> formats{kFourccYuyv};
    std::vector<glm::ivec2> sizes{{640, 480}, {1280, 720}};
    int fps = 30;
    bool metadataOnly = false;
    bool busy = false;  // another program streams from it
    bool gone = false;  // unplugged: every request fails with ENODEV

    int openFds = 0;
    int mapped = 0;
    bool streaming = false;
    std::uint32_t fourcc = 0;
    int width = 0, height = 0;
    std::size_t imageSize = 0;
    std::vector<std::vector<std::uint8_t>> buffers;
    // Buffer indices waiting to be written, oldest first. An index is in queued, in filled, or in
    // neither while the program holds the buffer; QBUF refuses one that is already in either list.
    std::deque<std::uint32_t> queued;
    struct Filled {
      std::uint32_t index, bytes, flags;
    };
    std::deque<Filled> filled;
  };
  // Keyed by file name. Map elements stay in place, so a Node reference taken by a test remains
  // good while other nodes are looked up.
  std::map<std::string, Node> nodes;

  /// The camera takes a picture: the next queued buffer receives `bytes`; with none queued the
  /// picture is lost, as a driver loses it.
  void Deliver(const std::string& name, const std::vector<std::uint8_t>& bytes,
               std::uint32_t flags = 0) {
    Node& n = nodes.at(name);
    // A paused or stopped stream loses pictures here too, so a test can deliver at any time
    // without an error.
    if (!n.streaming || n.queued.empty()) return;
    const std::uint32_t index = n.queued.front();
    n.queued.pop_front();
    std::vector<std::uint8_t>& b = n.buffers[index];
    // A picture longer than the buffer is cut. A shorter one leaves old bytes behind it, so a
    // reader must go by bytesused and not by the buffer's length.
    const std::size_t count = std::min(bytes.size(), b.size());
    std::memcpy(b.data(), bytes.data(), count);
    n.filled.push_back({index, static_cast<std::uint32_t>(count), flags});
  }

  int Open(const fs::path& path) override {
    auto it = nodes.find(path.filename().string());
    // An unplugged node answers as if its file were missing, although the file made by Desk still
    // lies in the folder.
    if (it == nodes.end() || it->second.gone) return Fail(ENOENT);
    ++it->second.openFds;
    fds_[nextFd_] = it->first;
    return nextFd_++;
  }
  // Does not touch the count of mappings, so a stream that closes without unmapping is still
  // caught by a test's check that mapped is 0.
  void Close(int fd) override {
    auto it = fds_.find(fd);
    ASSERT_NE(it, fds_.end()) << "closed twice";
    Node& n = nodes.at(it->second);
    // The last close frees what the node held, as the kernel does.
    if (--n.openFds == 0) {
      n.streaming = false;
      n.buffers.clear();
      n.queued.clear();
      n.filled.clear();
    }
    fds_.erase(it);
  }
  bool IsDevice(const fs::path& path) override { return nodes.count(path.filename().string()); }
  void* Map(int fd, std::size_t length, std::uint32_t offset) override {
    Node& n = nodes.at(fds_.at(fd));
    // Undoes the offset that QUERYBUF gave out: buffer 3 has offset 12288, and 12288 / 4096 is 3
    // again.
    const std::uint32_t index = offset / kPage;
    if (index >= n.buffers.size() || length != n.buffers[index].size()) {
      errno = EINVAL;
      // This is the value of MAP_FAILED; mmap does not report failure with a null pointer.
      return reinterpret_cast<void*>(-1);
    }
    ++n.mapped;
    // The program gets the vector's own memory, so what Deliver writes is seen without a copy.
    // REQBUFS refuses to replace the buffers while a mapping is counted, since that would leave
    // this pointer dangling.
    return n.buffers[index].data();
  }
  // The address is ignored and the first node with a mapping gives one up, so the counts belong to
  // the right node as long as one node at a time is mapped.
  void Unmap(void*, std::size_t) override {
    for (auto& [name, n] : nodes) {
      if (n.mapped > 0) {
        --n.mapped;
        return;
      }
    }
  }

  // Returns 0, or -1 with errno set. The states enforce the order of a real capture: S_FMT,
  // REQBUFS, QUERYBUF with Map, QBUF, STREAMON, then DQBUF and QBUF in turn; to undo it, STREAMOFF
  // and Unmap come before new buffers or another format.
  int Ioctl(int fd, unsigned long request, void* arg) override {
    auto found = fds_.find(fd);
    if (found == fds_.end()) return Fail(EBADF);
    Node& n = nodes.at(found->second);
    // Checked before the switch, so even STREAMOFF fails once the camera is unplugged. Unmap and
    // Close do not pass through here and still work, which lets the stream clean up.
    if (n.gone) return Fail(ENODEV);
    switch (request) {
      case VIDIOC_QUERYCAP: {
        auto* cap = static_cast<v4l2_capability*>(arg);
        *cap = {};
        std::strncpy(reinterpret_cast<char*>(cap->card), n.card.c_str(), sizeof cap->card - 1);
        cap->device_caps = n.metadataOnly ? V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING
                                          : V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
        // capabilities speaks for the whole device and is the same for both kinds of node. Only
        // device_caps tells a metadata node from one that gives pictures.
        cap->capabilities = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING |
                            V4L2_CAP_DEVICE_CAPS;
        return 0;
      }
      case VIDIOC_ENUM_FMT: {
        auto* desc = static_cast<v4l2_fmtdesc*>(arg);
        // EINVAL past the last index is how V4L2 ends a listing; the sizes and intervals below end
        // the same way.
        if (n.metadataOnly || desc->index >= n.formats.size()) return Fail(EINVAL);
        desc->pixelformat = n.formats[desc->index];
        return 0;
      }
      case VIDIOC_ENUM_FRAMESIZES: {
        auto* size = static_cast<v4l2_frmsizeenum*>(arg);
        // The pixel format in the request is not looked at: every format of a node has the same
        // sizes.
        if (size->index >= n.sizes.size()) return Fail(EINVAL);
        size->type = V4L2_FRMSIZE_TYPE_DISCRETE;
        size->discrete = {static_cast<std::uint32_t>(n.sizes[size->index].x),
                          static_cast<std::uint32_t>(n.sizes[size->index].y)};
        return 0;
      }
      case VIDIOC_ENUM_FRAMEINTERVALS: {
        auto* ival = static_cast<v4l2_frmivalenum*>(arg);
        if (ival->index > 0) return Fail(EINVAL);
        ival->type = V4L2_FRMIVAL_TYPE_DISCRETE;
        ival->discrete = {1, static_cast<std::uint32_t>(n.fps)};
        return 0;
      }
      case VIDIOC_S_FMT: {
        // Buffers are cut to the size of the picture, so the format is fixed while there are any.
        // They have to be freed first, by REQBUFS with a count of 0 or by the last Close.
        if (n.streaming || !n.buffers.empty()) return Fail(EBUSY);
        v4l2_pix_format& p = static_cast<v4l2_format*>(arg)->fmt.pix;
        if (std::find(n.formats.begin(), n.formats.end(), p.pixelformat) == n.formats.end()) {
          // As V4L2 drivers do, an unknown format is replaced and not refused, so the caller has
          // to read back what it was given.
          p.pixelformat = n.formats.front();
        }
        // The nearest width wins and height is not compared. Asked for 1280, the default node
        // moves from 640 x 480 (640 off) to 1280 x 720 (0 off). At 960 both are 320 off and the
        // first stays.
        glm::ivec2 best = n.sizes.front();
        for (glm::ivec2 s : n.sizes) {
          if (std::abs(s.x - static_cast<int>(p.width)) <
              std::abs(best.x - static_cast<int>(p.width)))
            best = s;
        }
        n.fourcc = p.pixelformat;
        n.width = best.x;
        n.height = best.y;
        p.width = best.x;
        p.height = best.y;
        // 1280 pixels of YUYV make a row of 2560 bytes. Compressed pictures have no fixed row
        // length, hence 0.
        p.bytesperline = p.pixelformat == kFourccYuyv ? best.x * 2 : 0;
        // For 1280 x 720 this is 1843200 bytes: exactly one YUYV picture, and for MJPEG just the
        // room a picture may take.
        n.imageSize = static_cast<std::size_t>(best.x) * best.y * 2;
        p.sizeimage = static_cast<std::uint32_t>(n.imageSize);
        p.colorspace = V4L2_COLORSPACE_SRGB;
        // For YUV pictures in this colour space the default means limited range, which is what
        // Yuyv below produces.
        p.quantization = V4L2_QUANTIZATION_DEFAULT;
        return 0;
      }
      case VIDIOC_G_PARM:
      case VIDIOC_S_PARM: {
        auto* parm = static_cast<v4l2_streamparm*>(arg);
        parm->parm.capture.capability = V4L2_CAP_TIMEPERFRAME;
        // Setting the rate answers like reading it: the wish is overwritten with the node's own
        // rate, as seconds per frame, 1/30 by default.
        parm->parm.capture.timeperframe = {1, static_cast<std::uint32_t>(n.fps)};
        return 0;
      }
      case VIDIOC_REQBUFS: {
        auto* req = static_cast<v4l2_requestbuffers*>(arg);
        if (n.streaming || n.mapped > 0) return Fail(EBUSY);
        // At most 8 buffers are granted and the count is written back. A count of 0 frees them
        // all. New buffers are not queued, so without a QBUF every picture is lost.
        n.buffers.assign(std::min<std::uint32_t>(req->count, 8),
                         std::vector<std::uint8_t>(n.imageSize));
        n.queued.clear();
        n.filled.clear();
        req->count = static_cast<std::uint32_t>(n.buffers.size());
        return 0;
      }
      case VIDIOC_QUERYBUF: {
        auto* buf = static_cast<v4l2_buffer*>(arg);
        if (buf->index >= n.buffers.size()) return Fail(EINVAL);
        buf->length = static_cast<std::uint32_t>(n.buffers[buf->index].size());
        buf->m.offset = buf->index * kPage;
        return 0;
      }
      case VIDIOC_QBUF: {
        auto* buf = static_cast<v4l2_buffer*>(arg);
        if (buf->index >= n.buffers.size() || Owned(n, buf->index)) return Fail(EINVAL);
        n.queued.push_back(buf->index);
        return 0;
      }
      case VIDIOC_DQBUF: {
        auto* buf = static_cast<v4l2_buffer*>(arg);
        if (!n.streaming) return Fail(EINVAL);
        // With nothing filled the request returns at once, like a descriptor opened non-blocking,
        // so a frame of the engine never waits for the camera.
        if (n.filled.empty()) return Fail(EAGAIN);
        buf->index = n.filled.front().index;
        buf->bytesused = n.filled.front().bytes;
        buf->flags = n.filled.front().flags;
        // From here the buffer belongs to the program and gets no picture until QBUF hands it
        // back.
        n.filled.pop_front();
        return 0;
      }
      case VIDIOC_STREAMON:
        // A busy camera can still be opened, given a format and mapped. The refusal comes only
        // here, so the caller has all of that to undo.
        if (n.busy) return Fail(EBUSY);
        n.streaming = true;
        return 0;
      case VIDIOC_STREAMOFF:
        n.streaming = false;
        // Stopping takes every buffer out of both lists but leaves the mappings. To go on, the
        // program must queue the buffers again before STREAMON brings any picture.
        n.queued.clear();
        n.filled.clear();
        return 0;
      default:
        // The usual errno for a request that a driver does not know.
        return Fail(ENOTTY);
    }
  }

 private:
  static constexpr std::uint32_t kPage = 4096;
  static int Fail(int error) {
    errno = error;
    return -1;
  }
  // True while the driver has the buffer, whether it waits for a picture or holds one not yet
  // fetched.
  static bool Owned(const Node& n, std::uint32_t index) {
    return std::find(n.queued.begin(), n.queued.end(), index) != n.queued.end() ||
           std::any_of(n.filled.begin(), n.filled.end(),
                       [&](const Node::Filled& f) { return f.index == index; });
  }
  std::map<int, std::string> fds_;
  // Numbers only count up and are not used again, so a second Close or a request on a closed
  // descriptor is noticed.
  int nextFd_ = 100;
};

/// A headless engine whose cameras are V4L2's, on the nodes of `kernel` (or real files) in a
/// folder of their own.
struct Desk {
  struct Platform : platform::headless::HeadlessPlatform {
    // Without a fake kernel the cameras get a plain V4l2System, which makes the real system calls.
    Platform(const fs::path& folder, std::shared_ptr<FakeKernel> kernel)
        : v4l2(folder, kernel ? std::shared_ptr<platform::desktop::V4l2System>(kernel)
                              : std::make_shared<platform::desktop::V4l2System>()) {}
    host::CameraDevices* Cameras() override { return &v4l2; }
    platform::desktop::V4l2Cameras v4l2;
  };

  explicit Desk(std::map<std::string, FakeKernel::Node> nodes = {}, bool fake = true)
      : kernel(fake ? std::make_shared<FakeKernel>() : nullptr), platform(folder.path(), kernel) {
    if (kernel) {
      kernel->nodes = std::move(nodes);
      // The listing goes through the folder, so each node needs a file of its name. The files stay
      // empty, since the fake answers by name. They are made after the engine, so cameras show up
      // only from the first listing a test asks for.
      for (const auto& [name, node] : kernel->nodes) std::ofstream(folder.path() / name) << "";
    }
  }
  FakeKernel::Node& Node(const std::string& name) { return kernel->nodes.at(name); }
  host::Console& Console() { return engine.Console(); }

  // The order of these members matters: the platform needs the folder and the kernel, the engine
  // needs the platform, and the capture lives in the engine. They are destroyed in reverse.
  mochi::test::TestFolder folder{"v4l2"};
  std::shared_ptr<FakeKernel> kernel;
  Platform platform;
  host::Engine engine{platform};
  host::CameraCapture& capture = engine.Service<host::CameraCapture>();
};

/// A YUYV frame of one colour (studio range).
std::vector<std::uint8_t> Yuyv(int w, int h, std::uint8_t y, std::uint8_t u, std::uint8_t v) {
  std::vector<std::uint8_t> frame(static_cast<std::size_t>(w) * h * 2);
  // Four bytes, Y U Y V, hold two pixels that share one U and one V, so the picture needs an even
  // number of pixels.
  for (std::size_t i = 0; i < frame.size(); i += 4) {
    frame[i] = y;
    frame[i + 1] = u;
    frame[i + 2] = y;
    frame[i + 3] = v;
  }
  return frame;
}
// In BT.601 studio range, Y 81, U 90, V 240 gives red 1.164 * 65 + 1.596 * 112, about 254, with
// green and blue near 0.
const auto Red = [](int w, int h) { return Yuyv(w, h, 81, 90, 240); };
const auto Green = [](int w, int h) { return Yuyv(w, h, 145, 54, 34); };
const auto Blue = [](int w, int h) { return Yuyv(w, h, 41, 240, 110); };

/// The strongest channel at the picture's centre: 0 red, 1 green, 2 blue.
int Strongest(const host::CameraStream& stream) {
  const glm::u8vec4 c = stream.Picture()->At(stream.Width() / 2, stream.Height() / 2);
  // Red has to beat both others; a tie of green and blue counts as blue, so grey or black gives 2.
  return c.r > c.g && c.r > c.b ? 0 : c.g > c.b ? 1 : 2;
}

}  // namespace

TEST(V4l2Cameras, ListsCaptureNodesByCardNameWithOneFacingTheUser) {
  FakeKernel::Node integrated, meta, usb, ir;
  meta.metadataOnly = true;
  usb.card = "USB Camera";
  usb.formats = {kFourccMjpeg, kFourccYuyv};
  ir.card = "Integrated IR Camera";
  ir.formats = {0x59455247};  // grey pictures only
  {
    Desk desk({{"video0", ir},
               {"video2", integrated},
               {"video3", meta},
               {"video4", usb},
               {"video5", meta},
               {"video10", usb}});
    // Of six nodes three remain: the two metadata nodes and the camera without a usable format
    // drop out.
    const auto list = desk.capture.Devices();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "Integrated Camera");
    EXPECT_TRUE(list[0].isFrontFacing);
    EXPECT_EQ(list[1].name, "USB Camera");
    EXPECT_FALSE(list[1].isFrontFacing);
    EXPECT_EQ(list[2].name, "USB Camera (2)") << "video10 after video4: numbers, not letters";
    EXPECT_FALSE(list[2].isFrontFacing);
    EXPECT_EQ(
        desk.Console().Count("'Integrated IR Camera' (" + (desk.folder.path() / "video0").string() +
                             ") skipped: it gives neither YUYV nor MJPEG"),
        1);
    // Listing has to open each node to question it, and must not leave any open.
    for (const auto& [name, node] : desk.kernel->nodes) EXPECT_EQ(node.openFds, 0) << name;
  }

  // Without a built-in camera, the first camera faces the user (a webcam on a desktop screen).
  Desk plain({{"video0", usb}, {"video1", usb}});
  const auto two = plain.capture.Devices();
  ASSERT_EQ(two.size(), 2u);
  EXPECT_TRUE(two[0].isFrontFacing);
  EXPECT_FALSE(two[1].isFrontFacing);
}

TEST(V4l2Cameras, StreamsTheNewestPicturePausesAndStops) {
  Desk desk({{"video0", FakeKernel::Node{}}});
  FakeKernel::Node& node = desk.Node("video0");
  auto stream = desk.capture.Open("Integrated Camera");
  ASSERT_TRUE(stream);
  // The node names 640 x 480 first, so this width shows that the larger size was asked for.
  EXPECT_EQ(stream->Width(), 1280);
  EXPECT_EQ(stream->Height(), 720);
  EXPECT_EQ(node.fourcc, kFourccYuyv);
  EXPECT_TRUE(desk.Console().Contains("gives YUYV pictures of 1280 x 720 at 30 fps"));
  EXPECT_FALSE(stream->IsVerticallyMirrored());
  EXPECT_EQ(stream->RotationAngle(), 0);

  stream->Play();
  ASSERT_TRUE(stream->IsPlaying());
  EXPECT_TRUE(node.streaming);
  // Further down the same count is written as a plain 4, so a change of kBuffers must change those
  // checks too. Above 8 the fake would grant fewer.
  EXPECT_EQ(node.mapped, platform::desktop::V4l2Cameras::kBuffers);
  desk.engine.Frame(1.0 / 60);
  EXPECT_FALSE(stream->DidUpdateThisFrame()) << "nothing arrived: the frame goes on";

  // Three pictures in one frame: the newest is shown, every buffer goes back to the driver.
  desk.kernel->Deliver("video0", Red(1280, 720));
  desk.kernel->Deliver("video0", Green(1280, 720));
  desk.kernel->Deliver("video0", Blue(1280, 720));
  desk.engine.Frame(1.0 / 60);
  EXPECT_TRUE(stream->DidUpdateThisFrame());
  EXPECT_EQ(Strongest(*stream), 2);
  // The two older pictures are skipped and not counted as delivered.
  EXPECT_EQ(stream->FramesDelivered(), 1u);
  EXPECT_EQ(node.queued.size(), 4u);
  EXPECT_TRUE(node.filled.empty());

  stream->Pause();
  EXPECT_FALSE(node.streaming);
  EXPECT_EQ(node.mapped, 4) << "paused keeps its buffers";
  desk.kernel->Deliver("video0", Red(1280, 720));
  desk.engine.Frame(1.0 / 60);
  EXPECT_EQ(Strongest(*stream), 2) << "frozen";

  stream->Play();
  // This picture arrives only if Play has queued the buffers again, because pausing emptied the
  // driver's queue.
  desk.kernel->Deliver("video0", Green(1280, 720));
  desk.engine.Frame(1.0 / 60);
  EXPECT_EQ(Strongest(*stream), 1);

  stream->Stop();
  EXPECT_FALSE(node.streaming);
  EXPECT_EQ(node.mapped, 0);
  EXPECT_EQ(node.openFds, 0) << "stop lets go of the camera";
  EXPECT_TRUE(node.buffers.empty());
  // The driver's buffers are freed by now, so the picture must be in memory of the stream's own.
  EXPECT_EQ(Strongest(*stream), 1) << "the last picture stays";

  stream->Play();
  ASSERT_TRUE(stream->IsPlaying()) << "reopened";
  desk.kernel->Deliver("video0", Red(1280, 720));
  desk.engine.Frame(1.0 / 60);
  EXPECT_EQ(Strongest(*stream), 0);
  // Destroyed while playing, the stream has to unmap and close without a Stop before it.
  stream.reset();
  EXPECT_EQ(node.openFds, 0);
  EXPECT_EQ(node.mapped, 0);
}

TEST(V4l2Cameras, MjpegPicturesDecodeAndBrokenOnesAreDropped) {
  FakeKernel::Node usb;
  usb.card = "USB Camera";
  usb.formats = {kFourccMjpeg};
  usb.sizes = {{640, 360}};
  Desk desk({{"video0", usb}});
  auto stream = desk.capture.Open("USB Camera");
  ASSERT_TRUE(stream);
  EXPECT_EQ(stream->Width(), 640) << "the camera's size when it has not the one asked";
  stream->Play();

  auto jpeg = [](glm::u8vec4 colour) {
    Texture t(640, 360, host::PixelFormat::RGB8);
    for (int y = 0; y < 360; ++y) {
      for (int x = 0; x < 640; ++x) t.Set(x, y, colour);
    }
    return host::EncodeJpeg(t, 80);
  };
  const host::Bytes green = jpeg({20, 220, 40, 255}), blue = jpeg({20, 40, 220, 255});
  desk.kernel->Deliver("video0", green);
  desk.engine.Frame(1.0 / 60);
  EXPECT_EQ(Strongest(*stream), 1);

  // Half of a JPEG file: the start is valid and the data ends too early.
  desk.kernel->Deliver("video0", host::Bytes(blue.begin(), blue.begin() + blue.size() / 2));
  desk.engine.Frame(1.0 / 60);
  // The bytes are a whole, valid picture; the driver's error flag alone must be enough to drop it.
  desk.kernel->Deliver("video0", blue, V4L2_BUF_FLAG_ERROR);
  desk.engine.Frame(1.0 / 60);
  EXPECT_FALSE(stream->DidUpdateThisFrame());
  EXPECT_EQ(Strongest(*stream), 1) << "broken pictures leave the last good one";
  EXPECT_EQ(desk.Console().Count("'USB Camera' sent a broken picture, dropped: cut short"), 1);
  // Two broken pictures in a row, cut short and flagged, give a single line, that of the first.
  EXPECT_EQ(desk.Console().Count("sent a broken picture"), 1) << "one line per run";
  EXPECT_TRUE(stream->IsPlaying());

  desk.kernel->Deliver("video0", blue);
  desk.engine.Frame(1.0 / 60);
  EXPECT_EQ(Strongest(*stream), 2);

  // Three seconds of nothing but broken pictures: the camera is given up.
  for (int i = 0; i < 90 && stream->IsPlaying(); ++i) {
    // Forty bytes that do not begin as a JPEG does. Ninety frames of 1/30 s make the three
    // seconds, and the loop ends sooner if the stream stops.
    desk.kernel->Deliver("video0", host::Bytes(40, 0x55));
    desk.engine.Frame(1.0 / 30);
  }
  EXPECT_FALSE(stream->IsPlaying());
  EXPECT_TRUE(desk.Console().ContainsError("'USB Camera' sends nothing but broken pictures"));
  EXPECT_EQ(desk.Node("video0").openFds, 0);
}

TEST(V4l2Cameras, AVanishedOrBusyCameraStopsCleanlyWithALogLine) {
  Desk desk({{"video0", FakeKernel::Node{}}});
  FakeKernel::Node& node = desk.Node("video0");
  auto stream = desk.capture.Open("Integrated Camera");
  ASSERT_TRUE(stream);
  stream->Play();
  desk.kernel->Deliver("video0", Red(1280, 720));
  desk.engine.Frame(1.0 / 60);

  node.gone = true;
  // The next request of the stream meets ENODEV, and the loss has to be handled within this one
  // frame.
  desk.engine.Frame(1.0 / 60);
  EXPECT_FALSE(stream->IsPlaying());
  EXPECT_TRUE(desk.Console().ContainsError("'Integrated Camera' was disconnected"));
  EXPECT_TRUE(desk.Console().ContainsError("'Integrated Camera' was lost"));
  EXPECT_EQ(node.mapped, 0);
  EXPECT_EQ(node.openFds, 0);
  EXPECT_EQ(Strongest(*stream), 0) << "the last picture stays";
  stream->Play();
  EXPECT_FALSE(stream->IsPlaying());
  // The node's file is still in the folder, but opening it fails.
  EXPECT_TRUE(desk.capture.Devices().empty());

  // Plugged in again, but another program streams from it.
  node.gone = false;
  node.busy = true;
  stream->Play();
  EXPECT_FALSE(stream->IsPlaying());
  EXPECT_TRUE(desk.Console().ContainsError("another program is using it"));
  // The refusal came at STREAMON, so these two checks prove that the half-finished start was
  // undone.
  EXPECT_EQ(node.mapped, 0);
  EXPECT_EQ(node.openFds, 0);
  node.busy = false;
  // The same stream object starts again after a loss and a refusal; nobody has to open a new one.
  stream->Play();
  EXPECT_TRUE(stream->IsPlaying());
}

TEST(V4l2Cameras, FoldersWithoutVideoDevicesListNoCamera) {
  // The real system calls, on nodes that look like cameras by name only: a plain file, a
  // character device that is not a video device, a folder; and names of no camera node at all.
  Desk desk({}, false);
  const fs::path& folder = desk.folder.path();
  std::ofstream(folder / "video0") << "not a device";
  // A character device, so it gets past a check of the file's kind and has to be turned away for
  // not being a video device.
  fs::create_symlink("/dev/null", folder / "video1");
  fs::create_directory(folder / "video2");
  // No number, no digits at all, another prefix, and a number of eight digits.
  for (const char* name : {"videoX", "video", "media0", "video12345678"}) {
    std::ofstream(folder / name) << "x";
  }
  host::Console& console = desk.Console();
  EXPECT_TRUE(desk.capture.Devices().empty());
  // The second scan is there for the counts below, which must stay at 1.
  EXPECT_TRUE(desk.capture.Devices().empty());
  EXPECT_EQ(desk.capture.Open("Integrated Camera"), nullptr);
  EXPECT_EQ(console.Count("No camera"), 1);
  EXPECT_EQ(console.Count("video0 skipped: not a device"), 1) << "logged once, not every scan";
  EXPECT_EQ(console.Count("video1 skipped: not a video device"), 1);
  EXPECT_EQ(console.Count("video2 skipped"), 1);
  EXPECT_EQ(console.Count("videoX"), 0);
  EXPECT_EQ(console.Count("media0"), 0);

  mochi::test::TestFolder empty("v4l2");
  platform::desktop::V4l2Cameras cameras(empty.path());
  EXPECT_TRUE(cameras.Devices().empty());
  EXPECT_EQ(cameras.Open("Integrated Camera", 1280, 720, 30), nullptr);
  // The second V4l2Cameras is not part of the desk, yet its message is found in the console of the
  // desk's engine, so the desk has to be alive here.
  EXPECT_TRUE(console.ContainsError("'Integrated Camera' is not connected"));
  // A folder that does not exist gives an empty list, the same as an empty folder.
  EXPECT_TRUE(platform::desktop::V4l2Cameras(empty.path() / "missing").Devices().empty());
}
