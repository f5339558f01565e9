#pragma once
// HTML hexadecimal colours: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (alpha opaque when not
// given). Anything else does not parse.

#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace mochi {

std::optional<glm::vec4> ParseHtmlColor(const std::string& text);

}  // namespace mochi
