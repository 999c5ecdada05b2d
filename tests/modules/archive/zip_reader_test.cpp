#include "modules/archive/zip_reader.hpp"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_files.hpp"

// The bytes this test program holds through operator new, and the most it has held since the
// count was last reset: what the reader keeps while it unpacks.
namespace {
std::size_t heldBytes = 0;
std::size_t mostHeldBytes = 0;
constexpr std::size_t kSizeHeader = alignof(std::max_align_t);
}  // namespace

void* operator new(std::size_t size) {
  void* block = std::malloc(size + kSizeHeader);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  heldBytes += size;
  mostHeldBytes = std::max(mostHeldBytes, heldBytes);
  return static_cast<char*>(block) + kSizeHeader;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* data) noexcept {
  if (data == nullptr) return;
  void* block = static_cast<char*>(data) - kSizeHeader;
  heldBytes -= *static_cast<std::size_t*>(block);
  std::free(block);
}
void operator delete[](void* data) noexcept { operator delete(data); }
void operator delete(void* data, std::size_t) noexcept { operator delete(data); }
void operator delete[](void* data, std::size_t) noexcept { operator delete(data); }

namespace varnotel {
namespace {

// What readRateZip(bytes) held at most beyond what was held before it.
std::size_t mostHeldReading(std::string_view bytes) {
  const std::size_t before = heldBytes;
  mostHeldBytes = before;
  (void)readRateZip(bytes);
  return mostHeldBytes - before;
}

struct Entry {
  std::string name;
  std::string content;
  bool folder = false;
};

// A zip made here with libarchive's writer: deflated entries, encrypted with `password` when given.
std::string zipOf(const std::vector<Entry>& entries, const char* password = nullptr) {
  archive* zip = archive_write_new();
  archive_write_set_format_zip(zip);
  if (password != nullptr) {
    archive_write_set_options(zip, "zip:encryption=zipcrypt");
    archive_write_set_passphrase(zip, password);
  }
  std::vector<char> buffer(std::size_t{64} << 20);
  std::size_t used = 0;
  archive_write_open_memory(zip, buffer.data(), buffer.size(), &used);
  for (const Entry& e : entries) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, e.name.c_str());
    archive_entry_set_filetype(entry, e.folder ? AE_IFDIR : AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    archive_entry_set_size(entry, static_cast<la_int64_t>(e.content.size()));
    archive_write_header(zip, entry);
    if (!e.content.empty()) archive_write_data(zip, e.content.data(), e.content.size());
    archive_entry_free(entry);
  }
  archive_write_close(zip);
  archive_write_free(zip);
  return std::string(buffer.data(), used);
}

const std::string kCsv = "Date,USD,\n2024-06-28,1.0705,\n";

std::uint32_t fieldAt(const std::string& zip, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<unsigned char>(zip.at(at + i));
  return value;
}

void setField(std::string& zip, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) zip.at(at + i) = static_cast<char>(value >> (8 * i));
}

// A zip of one entry whose headers (local, central, the data descriptor after the data) state
// `size` as its unpacked size, whatever it unpacks to.
std::string statingSize(std::string zip, std::uint32_t size) {
  const std::size_t end = zip.rfind(std::string("PK\x05\x06", 4));
  const std::size_t central = fieldAt(zip, end + 16);
  const std::size_t descriptor = zip.rfind(std::string("PK\x07\x08", 4), central);
  setField(zip, 22, size);
  setField(zip, central + 24, size);
  if (descriptor != std::string::npos) setField(zip, descriptor + 12, size);
  return zip;
}

TEST(ZipReader, ReadsTheEcbHistoryZip) {
  const std::string bytes = test_files::contentOf(VARNOTEL_SHIPPED_ZIP);
  ASSERT_TRUE(looksLikeZip(bytes));
  const ZipRead read = readRateZip(bytes);
  ASSERT_EQ(read.error, ZipError::None);
  EXPECT_EQ(read.entryName, "eurofxref-hist.csv");
  EXPECT_EQ(read.document.size(), 1891690u);
  EXPECT_EQ(read.document.substr(0, 13), "Date,USD,JPY,");
}

// Crafted archives: what a zip may hold, and what is refused before anything is used.
TEST(ZipReader, BoundsWhatIsUnpacked) {
  std::vector<Entry> nine;
  for (int i = 0; i < 9; ++i) nine.push_back({"readme" + std::to_string(i) + ".txt", "x"});
  std::vector<Entry> eight(nine.begin(), nine.end() - 2);
  eight.push_back({"rates.CSV", kCsv});
  const std::string good = zipOf({{"eurofxref.csv", kCsv}});
  struct Case {
    const char* name;
    std::string bytes;
    ZipError error;
    std::size_t mostHeld = kZipMaxEntryBytes + (std::size_t{1} << 20);  // while unpacking
  };
  const Case cases[] = {
      {"one CSV", good, ZipError::None},
      {"one XML in a folder", zipOf({{"ecb/", "", true}, {"ecb/eurofxref.xml", "<x/>"}}), ZipError::None},
      {"eight entries, one document", zipOf(eight), ZipError::None},
      {"nine entries", zipOf(nine), ZipError::TooManyEntries},
      {"a bomb: 17 MiB of zeros", zipOf({{"eurofxref-hist.csv", std::string(17u << 20, '0')}}),
       ZipError::EntryTooLarge},
      {"a bomb whose headers say 100 bytes",
       statingSize(zipOf({{"eurofxref-hist.csv", std::string(17u << 20, '0')}}), 100), ZipError::Damaged,
       std::size_t{1} << 20},
      {"a path with ..", zipOf({{"../eurofxref.csv", kCsv}}), ZipError::UnsafePath},
      {"a path with .. inside", zipOf({{"a/../../eurofxref.csv", kCsv}}), ZipError::UnsafePath},
      {"a path from the root", zipOf({{"/tmp/eurofxref.csv", kCsv}}), ZipError::UnsafePath},
      {"a path with a drive", zipOf({{"C:eurofxref.csv", kCsv}}), ZipError::UnsafePath},
      {"an encrypted entry", zipOf({{"eurofxref.csv", kCsv}}, "secret"), ZipError::Encrypted},
      {"truncated", good.substr(0, good.size() / 2), ZipError::Damaged},
      {"cut inside the data", zipOf({{"eurofxref.csv", std::string(100000, '1')}}).substr(0, 200),
       ZipError::Damaged},
      {"garbage after the signature", std::string("PK\x03\x04", 4) + std::string(500, '\x7f'),
       ZipError::Damaged},
      {"no document", zipOf({{"readme.txt", "x"}}), ZipError::NoDocument},
      {"two documents", zipOf({{"a.csv", kCsv}, {"b.xml", "<x/>"}}), ZipError::SeveralDocuments},
      {"empty", "", ZipError::Damaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ZipRead read = readRateZip(c.bytes);
    EXPECT_EQ(read.error, c.error);
    EXPECT_LE(mostHeldReading(c.bytes), c.mostHeld);
    if (c.error == ZipError::None) EXPECT_FALSE(read.document.empty());
    if (c.error != ZipError::None) EXPECT_TRUE(read.document.empty());
  }
  EXPECT_EQ(readRateZip(good).document, kCsv);
  EXPECT_FALSE(looksLikeZip(kCsv));
}

}  // namespace
}  // namespace varnotel
