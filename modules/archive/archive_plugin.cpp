// The archive module's root object: the zip reader on libarchive, which only this module links.
#include <QObject>
#include <string_view>

#include "modules/archive/archive_module.hpp"

namespace varnotel {

class ArchivePlugin : public QObject, public ArchiveModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID VARNOTEL_ARCHIVE_MODULE_IID)
  Q_INTERFACES(varnotel::ArchiveModule)

 public:
  ZipRead readZip(QByteArrayView bytes) const override {
    return readRateZip(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
  }
};

}  // namespace varnotel

#include "archive_plugin.moc"
