// The window's name on the session bus: the desktop's search asks it there to show an amount
// (io.github.varnotel.Varnotel1.ShowAmount), and the bus starts the program for it when none runs.
#pragma once

#include <QObject>
#include <QString>

#include "core/currency_table.hpp"

namespace varnotel {

class Calculator;

inline constexpr const char* kWindowBusName = "io.github.varnotel.Varnotel";
inline constexpr const char* kWindowBusPath = "/io/github/varnotel/Varnotel";

class WindowService : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "io.github.varnotel.Varnotel1")

 public:
  WindowService(CALC& calc, Calculator& window, QObject* parent = nullptr);

  // Takes the name on the session bus. Without a bus, or with another window holding the name,
  // the window simply goes without it.
  void publish();

 public slots:
  // Brings the window up. With an amount ("250.5"), the first row named `currency` ("GBP"; "EUR"
  // for the Euro row) becomes the active one and takes it as the paste command takes a number, and
  // every other row shows it converted; a currency no row holds leaves the rows as they are.
  void ShowAmount(const QString& currency, const QString& amount);

 private:
  CALC& calc_;
  Calculator& window_;
};

}  // namespace varnotel
