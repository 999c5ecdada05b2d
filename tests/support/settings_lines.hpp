// Test helper: the bytes of a settings file from its lines (flag index, name, decimals, rate, ...).
#pragma once

#include <QByteArray>
#include <initializer_list>

// Each line ended by CR LF, as a save writes it.
inline QByteArray records(std::initializer_list<const char*> lines) {
  QByteArray file;
  for (const char* line : lines) file += QByteArray(line) + "\r\n";
  return file;
}
