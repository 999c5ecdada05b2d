// Reading the one rate document inside an ECB zip file (eurofxref.zip, eurofxref-hist.zip), with
// bounds on what is unpacked.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varnotel {

// At most this many entries, and this many bytes unpacked of the document entry.
inline constexpr std::size_t kZipMaxEntries = 8;
inline constexpr std::size_t kZipMaxEntryBytes = std::size_t{16} << 20;

enum class ZipError {
  None,
  Damaged,           // not a zip file, cut short, its data does not unpack or goes beyond its stated size
  TooManyEntries,    // more than kZipMaxEntries entries
  EntryTooLarge,     // the document unpacks to more than kZipMaxEntryBytes
  UnsafePath,        // an entry named with "..", from the root or a drive
  Encrypted,         // an entry that needs a password
  NoDocument,        // no entry named *.csv or *.xml
  SeveralDocuments,  // more than one such entry
};

struct ZipRead {
  ZipError error = ZipError::None;
  std::string entryName;  // the document's name inside the zip
  std::string document;   // its bytes, unpacked
};

// True when the bytes begin as a zip file does ("PK" and a local or end-of-directory record).
inline bool looksLikeZip(std::string_view bytes) {
  const std::string_view start = bytes.substr(0, 4);
  return start == std::string_view("PK\x03\x04", 4) || start == std::string_view("PK\x05\x06", 4);
}

// The bytes of the one entry named *.csv or *.xml (any case); folders and other files are
// passed over, but every entry counts toward the limit and is checked for its name and password.
ZipRead readRateZip(std::string_view bytes);

}  // namespace varnotel
