// The maker's name, address and copyright notice, read from the one resource that holds them.
#pragma once

#include <QString>

namespace varnotel {

struct MakerInfo {
  QString name;  // in capitals
  QString street;
  QString town;  // postcode and town
  QString country;
  QString copyright;  // the notice the main window's label shows
};

MakerInfo makerInfo();

}  // namespace varnotel
