// The About box FrmVELDAN: the maker's logo, name, address and copyright notice.
#pragma once

#include <QDialog>

class QLabel;

namespace varnotel {

class FrmVELDAN : public QDialog {
  Q_OBJECT

 public:
  explicit FrmVELDAN(QWidget* parent);

 private:
  void load();

  QLabel* LabelVeldan_ = nullptr;
};

// The six lines the About box shows, joined by CR LF: name, street, postcode and town, country,
// an empty line, copyright notice.
QString aboutText();

// Shows the About box modally and returns once it has closed.
void showAboutBox(QWidget* parent);

}  // namespace varnotel
