#include "core/headed_lines.hpp"

namespace varnotel {

std::optional<std::vector<std::string_view>> headedLines(std::string_view text, std::string_view header) {
  std::vector<std::string_view> lines;
  bool first = true;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      if (line != header) return std::nullopt;
      first = false;
      continue;
    }
    lines.push_back(line);
  }
  if (first) return std::nullopt;
  return lines;
}

}  // namespace varnotel
