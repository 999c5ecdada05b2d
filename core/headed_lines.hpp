// The small files the program keeps beside the settings file: a header line naming the file's
// form, then one entry a line, each line ending in CR LF (or LF).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace varnotel {

// The lines after the header, without their line ends; nothing when the text does not start with
// `header` as a whole line or its last line has no line end (a write that did not finish).
std::optional<std::vector<std::string_view>> headedLines(std::string_view text, std::string_view header);

}  // namespace varnotel
