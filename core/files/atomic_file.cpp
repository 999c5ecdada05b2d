// The part of the atomic save that every platform shares: the refusals no system call reports.
#include "core/files/atomic_file.hpp"

#include <string>
#include <system_error>

namespace varnotel {

namespace {

// The message of each refusal, in English like the system's own messages.
class RefusalCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "varnotel save"; }
  std::string message(int condition) const override {
    switch (static_cast<SaveRefusal>(condition)) {
      case SaveRefusal::notRegularFile:
        return "Not a regular file";
      case SaveRefusal::changedMeanwhile:
        return "Changed by another program during the save";
    }
    return "Unknown refusal";
  }
};

}  // namespace

WriteResult replaceFileContent(const std::string& path, std::string_view content) {
  return replaceFileContent(path, content, [] { return true; });
}

std::error_code make_error_code(SaveRefusal refusal) {
  static const RefusalCategory category;
  return {static_cast<int>(refusal), category};
}

}  // namespace varnotel
