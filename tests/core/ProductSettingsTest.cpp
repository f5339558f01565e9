// The product settings read as whole numbers (the games' seed, the parental gate's seed): a
// whole number in range is the value; anything else is absent, with one error line naming it.

#include "core/ProductSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/core/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TestFolder.h"

namespace mochi::test {

TEST(ProductSettings, SeedsAreWholeNumbersInRangeOrAbsentWithALogLine) {
  const TestFolder folder("settings");
  platform::headless::HeadlessApp app(folder.path());
  host::Engine& engine = app.engine;
  struct Case {
    const char* value;  // null: not set
    std::optional<std::uint64_t> game;
    std::optional<std::uint32_t> gate;
  };
  const Case cases[] = {
      {nullptr, std::nullopt, std::nullopt},
      {"5", 5u, 5u},
      {"4294967295", 4294967295u, 4294967295u},
      {"4294967296", 4294967296u, std::nullopt},
      {"18446744073709551615", 18446744073709551615u, std::nullopt},
      {"18446744073709551616", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"-1", std::nullopt, std::nullopt},
      {"5x", std::nullopt, std::nullopt},
      {" 5", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(not set)");  // the unset case comes first
    if (c.value) {
      engine.Settings().Set(std::string(setting::kGameSeed), c.value);
      engine.Settings().Set(std::string(setting::kParentalGateSeed), c.value);
    }
    engine.Console().Clear();
    EXPECT_EQ(GameSeed(engine), c.game);
    EXPECT_EQ(ParentalGateSeed(engine), c.gate);
    EXPECT_EQ(engine.Console().ContainsError("Setting gameSeed='"), !c.game && c.value);
    EXPECT_EQ(engine.Console().ContainsError("Setting parentalGate.seed='"), !c.gate && c.value);
  }
}

}  // namespace mochi::test
