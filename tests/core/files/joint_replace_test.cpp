#include "core/files/joint_replace.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_files.hpp"

namespace varnotel {
namespace {

namespace fs = std::filesystem;

using test_files::contentOf;
using test_files::writeFile;

class JointReplace : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_files::newFolder("varnotel-joint");
    ASSERT_FALSE(dir_.empty());
    for (const char* name : kNames) writeFile(dir_ / name, "old");
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<FileReplacement> replacements() const {
    std::vector<FileReplacement> files;
    for (const char* name : kNames) files.push_back({(dir_ / name).string(), std::string("new ") + name, {}});
    return files;
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  static constexpr const char* kNames[] = {"a", "b", "c"};
  fs::path dir_;
};

TEST_F(JointReplace, ReplacesEveryFile) {
  const JointReplaceResult result = replaceTogether(replacements());
  ASSERT_TRUE(result.ok()) << result.write.reason();
  EXPECT_EQ(result.replaced, 3u);
  for (const char* name : kNames) EXPECT_EQ(contentOf(dir_ / name), std::string("new ") + name);
  EXPECT_EQ(entries(), (std::vector<std::string>{"a", "b", "c"})) << "no temporary left";
}

// Whichever file cannot be written, or refuses at its last check, every file keeps its content.
TEST_F(JointReplace, AFileThatCannotBeWrittenLeavesEveryFileAsItWas) {
  for (std::size_t failing = 0; failing < std::size(kNames); ++failing) {
    for (const bool refusedCheck : {false, true}) {
      SCOPED_TRACE(std::string(kNames[failing]) + (refusedCheck ? ", its check refused" : ", a folder"));
      std::vector<FileReplacement> files = replacements();
      if (refusedCheck) {
        files[failing].stillCurrent = [] { return false; };
      } else {
        fs::remove(dir_ / kNames[failing]);
        fs::create_directory(dir_ / kNames[failing]);
      }
      const JointReplaceResult result = replaceTogether(files);
      EXPECT_FALSE(result.ok());
      EXPECT_EQ(result.failed, failing);
      EXPECT_EQ(result.replaced, 0u);
      for (std::size_t i = 0; i < std::size(kNames); ++i) {
        if (i != failing || refusedCheck) EXPECT_EQ(contentOf(dir_ / kNames[i]), "old") << kNames[i];
      }
      EXPECT_EQ(entries(), (std::vector<std::string>{"a", "b", "c"})) << "no temporary left";
      fs::remove_all(dir_ / kNames[failing]);
      writeFile(dir_ / kNames[failing], "old");
    }
  }
}

}  // namespace
}  // namespace varnotel
