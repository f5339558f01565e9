#pragma once
// A scratch folder of the running test's own, so that tests run in parallel never share files.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace mochi::test {

/// `<temporary folder>/mochi-<kind>-<process>-<test name>`, made fresh and empty.
inline std::filesystem::path FreshTestFolder(const std::string& kind) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("mochi-" + kind + "-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace mochi::test
