// The configuration dialog's decimals list: a drop-down with a text field, which tells an entry
// picked from the list from a text typed into the field.
#pragma once

#include <QComboBox>
#include <cstdint>

namespace varnotel {

class DecimalsBox : public QComboBox {
  Q_OBJECT

 public:
  explicit DecimalsBox(QWidget* parent);

  // Shows the stored decimals: the entry at that position, or no entry when there is none
  // (a stored value outside 0..3 is then kept as it is until the user picks or types).
  void showDecimals(std::int16_t decimals);

  // The decimals to store: the picked entry's position, -1 once the user has typed into the
  // text field since the last pick, or the shown value when the user touched nothing.
  std::int16_t chosenDecimals() const;

 protected:
  void showPopup() override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void onActivated();

  std::int16_t shown_ = -1;
  bool typed_ = false;
  bool picking_ = false;  // the next activation comes from the list, the arrow keys or the wheel
};

}  // namespace varnotel
