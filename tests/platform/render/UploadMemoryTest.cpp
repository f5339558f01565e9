// A picture the renderer has no memory left to copy is a logged failure, not an abort.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "host/os/Log.h"
#include "host/render/DrawList.h"
#include "platform/render/SdlRenderer.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

/// Bytes of address space the process uses now.
std::size_t AddressSpace() {
  std::size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

TEST(SdlRendererMemory, APictureWithoutMemoryForItsCopyIsLoggedAndTheFrameGoesOn) {
  // The address sanitizer reserves far more address space than any limit this test could set.
  if (kAddressSanitizer) GTEST_SKIP() << "needs a limit on the address space";
  const pid_t child = ::fork();
  if (child == 0) try {
      host::Console console;
      host::Console::SetCurrent(&console);
      auto renderer = platform::render::SdlRenderer::CreateSoftware({64, 64});
      // 6000 × 6000 RGB: 108 MB here, and its copy for the renderer would need 144 MB more.
      auto picture = host::Texture::Create(6000, 6000, host::PixelFormat::RGB8);
      if (!renderer || !picture) ::_exit(3);
      const rlimit limit{AddressSpace() + (64u << 20), RLIM_INFINITY};
      if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(4);
      host::DrawList list;
      list.Clear({0.0f, 0.0f, 0.0f, 1.0f});
      host::DrawItem sprite;
      sprite.kind = host::DrawItem::Kind::Sprite;
      sprite.texture = picture;
      sprite.src = {0, 0, 6000, 6000};
      sprite.dst = {0, 0, 64, 64};
      list.items.push_back(sprite);
      renderer->DrawScreen(list);
      renderer->DrawScreen(list);
      ::_exit(console.ContainsError("Texture upload failed: no") ? 0 : 5);
    } catch (...) {
      ::_exit(6);  // what escaped the renderer
    }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
