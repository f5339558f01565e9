#pragma once
// Scratch folders of the running process's own, so that tests run in parallel (and benchmarks
// beside them) never share files. Every test and benchmark makes its scratch folders here.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

namespace mochi::test {

/// `<temporary folder>/mochi-<kind>-<process>-<n>`, made fresh and empty; removed with the
/// object unless `keep` (a folder whose files a person may want to look at after the run).
class TestFolder {
 public:
  explicit TestFolder(const std::string& kind, bool keep = false) : keep_(keep) {
    static std::atomic<int> made{0};
    path_ = std::filesystem::temp_directory_path() /
            ("mochi-" + kind + "-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TestFolder() {
    std::error_code ec;
    if (!keep_) std::filesystem::remove_all(path_, ec);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  operator const std::filesystem::path&() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
  bool keep_ = false;
};

}  // namespace mochi::test
