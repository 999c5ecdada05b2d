// The archive module's interface: what the window reaches of it, the rate document inside a zip.
#pragma once

#include <QByteArrayView>
#include <QObject>

#include "modules/archive/zip_reader.hpp"

namespace varnotel {

inline constexpr const char* kArchiveModuleName = "varnotel_archive";

// The interface's id, named by the interface and by the module's metadata.
#define VARNOTEL_ARCHIVE_MODULE_IID "io.github.varnotel.ArchiveModule/1"

// The archive module's root object implements this.
class ArchiveModule {
 public:
  ArchiveModule() = default;
  ArchiveModule(const ArchiveModule&) = delete;
  ArchiveModule& operator=(const ArchiveModule&) = delete;
  virtual ~ArchiveModule() = default;

  // readRateZip on the bytes.
  virtual ZipRead readZip(QByteArrayView bytes) const = 0;
};

}  // namespace varnotel

Q_DECLARE_INTERFACE(varnotel::ArchiveModule, VARNOTEL_ARCHIVE_MODULE_IID)
