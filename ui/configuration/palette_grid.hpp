// The configuration dialog's palette: where each of the 42 flags sits, and the clickable flag cell.
#pragma once

#include <QLabel>
#include <QPoint>
#include <optional>

namespace varnotel {

// The top-left corner, in twips, of the grid cell that shows palette entry `index`;
// nothing for an index outside the palette.
std::optional<QPoint> paletteCellTwips(int index);

// One palette flag: the entry's picture at its natural size, its tag as tool tip, and a click.
class FlagCell : public QLabel {
  Q_OBJECT

 public:
  FlagCell(int index, QWidget* parent);

 signals:
  void clicked(int index);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int index_;
};

}  // namespace varnotel
