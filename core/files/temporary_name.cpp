#include "core/files/temporary_name.hpp"

#include <charconv>
#include <cstdio>
#include <system_error>

#include "core/ascii_text.hpp"

namespace varnotel {

namespace {

constexpr std::string_view kMark = ".tmp-";
constexpr std::size_t kHashRoom = 1 + 16;  // "~" and 16 hexadecimal digits
constexpr std::size_t kMaxDigits = 10;

// FNV-1a, 64 bits: a fixed hash, so that every save of the same file finds the same stem.
std::uint64_t hashOf(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// The number of 1 to 10 decimal digits at the start of `text`, and what follows it.
std::optional<std::int64_t> leadingNumber(std::string_view& text) {
  std::size_t digits = 0;
  while (digits < text.size() && isDigit(text[digits])) ++digits;
  if (digits == 0 || digits > kMaxDigits) return std::nullopt;
  std::int64_t number = 0;
  std::from_chars(text.data(), text.data() + digits, number);
  text.remove_prefix(digits);
  return number;
}

}  // namespace

std::string temporaryStem(std::string_view name, std::size_t nameMax) {
  if (name.size() + kTemporarySuffixRoom <= nameMax) return std::string(name);
  const std::size_t keep =
      nameMax > kTemporarySuffixRoom + kHashRoom ? nameMax - kTemporarySuffixRoom - kHashRoom : 0;
  char hash[kHashRoom + 1];
  std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(hashOf(name)));
  return std::string(name.substr(0, keep)) + hash;
}

std::string temporaryName(std::string_view stem, std::int64_t pid, std::uint32_t number) {
  return std::string(stem) + std::string(kMark) + std::to_string(pid) + "-" + std::to_string(number);
}

std::optional<std::int64_t> temporaryOwner(std::string_view entry, std::string_view stem) {
  if (entry.substr(0, stem.size()) != stem) return std::nullopt;
  entry.remove_prefix(stem.size());
  if (entry.substr(0, kMark.size()) != kMark) return std::nullopt;
  entry.remove_prefix(kMark.size());
  const std::optional<std::int64_t> pid = leadingNumber(entry);
  if (!pid || *pid <= 0 || entry.empty() || entry.front() != '-') return std::nullopt;
  entry.remove_prefix(1);
  if (!leadingNumber(entry) || !entry.empty()) return std::nullopt;
  return pid;
}

}  // namespace varnotel
