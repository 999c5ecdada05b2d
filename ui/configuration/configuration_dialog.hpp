// The currency configuration dialog: flag, name, rate and decimals of the row calc.configRow.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

#include "core/currency_table.hpp"
#include "core/flag_palette.hpp"

class QLabel;
class QLineEdit;
class QPushButton;

namespace varnotel {

class DecimalsBox;
class FlagCell;

class Configuration : public QDialog {
  Q_OBJECT

 public:
  Configuration(CALC& calc, QWidget* parent);

  std::int16_t selectedFlag() const { return selectedFlag_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void buildControls();
  void load();
  void activate();
  void buildPalette();
  void chooseFlag(std::int16_t index);
  void setPaletteStop(int index);
  void focusFlag(int index);
  bool ok();
  void remove();
  bool refuseUnreadableRate(const CurrencyRow& row);

  CALC& calc_;
  CurrencyRow opened_;   // row configRow as it was when the dialog opened, to find its record in the file
  std::string ownFlag_;  // its flag beyond the palette, shown on the European Union's entry, or empty
  std::int16_t selectedFlag_ = kDefaultFlag;

  QWidget* client_ = nullptr;
  QLineEdit* taux_ = nullptr;
  QLineEdit* nom_ = nullptr;
  DecimalsBox* Nbdecimal_ = nullptr;
  QWidget* fond_ = nullptr;
  std::array<FlagCell*, kPaletteSize> flag_{};
  QPushButton* valider_ = nullptr;
  QPushButton* supprimer_ = nullptr;
};

// Shows the dialog modally for calc.configRow and returns once it has closed (the caller then
// reloads the settings).
void runConfiguration(CALC& calc, QWidget* parent);

}  // namespace varnotel
