// The names of a save's temporary files: the name a new one gets, and whose leftover a name is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnotel {

// The most bytes that follow the stem in a temporary's name: ".tmp-", a process id and "-",
// and a 32-bit number, each number of at most 10 digits.
inline constexpr std::size_t kTemporarySuffixRoom = 5 + 10 + 1 + 10;

// What every temporary's name for the file `name` starts with, in a folder that takes names of
// up to `nameMax` bytes: the name itself, or, where a temporary would pass that limit, the
// name cut short and followed by "~" and 16 hexadecimal digits of a hash of the whole name,
// so that the temporary's name always fits and still belongs to this file alone.
std::string temporaryStem(std::string_view name, std::size_t nameMax);

// stem + ".tmp-" + pid + "-" + number, the name of one temporary.
std::string temporaryName(std::string_view stem, std::int64_t pid, std::uint32_t number);

// The process id in the name of a temporary of that stem (exactly the form temporaryName
// writes); nothing for any other name.
std::optional<std::int64_t> temporaryOwner(std::string_view entry, std::string_view stem);

}  // namespace varnotel
