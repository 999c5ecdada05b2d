// The configuration dialog's palette: where each of the 42 flags sits, the flag cell a click or
// the keyboard chooses, and the ring that marks the cell holding the keyboard focus.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

namespace varnotel {

// The top-left corner, in twips, of the grid cell that shows palette entry `index`;
// nothing for an index outside the palette.
std::optional<QPoint> paletteCellTwips(int index);

// The palette's entries in the grid's reading order, line by line.
std::vector<int> paletteReadingOrder();

// An arrow key within the palette.
enum class PaletteMove : std::uint8_t { Left, Right, Up, Down };

// The entry `move` leads to from entry `index`: Left and Right go through the grid in reading
// order (from a line's end on to the next line's start), Up and Down keep the column. Nothing
// past the grid's edges, or for an index outside the palette.
std::optional<int> paletteNeighbour(int index, PaletteMove move);

// One palette flag: the entry's picture at its natural size, its tag as tool tip, and a click.
// With the keyboard focus, Space chooses it as a click does and the arrows ask for a neighbour.
// Screen readers get a radio button named by the flag's country, checked when it is the chosen flag.
class FlagCell : public QLabel {
  Q_OBJECT

 public:
  FlagCell(int index, QWidget* parent);

  int index() const { return index_; }

  // Marks the cell as the chosen flag (or not), telling a screen reader of the change.
  void setChosen(bool chosen);
  bool isChosen() const { return chosen_; }

  // Chooses the flag, as a click does.
  void choose() { emit clicked(index_); }

  // Registers the cells' accessible interface with Qt, used once a screen reader asks.
  static void installAccessibility();

 signals:
  void clicked(int index);
  // An arrow key asks for the focus to go to entry `index`.
  void moveRequested(int index);
  void focusChanged(bool focused);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int index_;
  bool chosen_ = false;
};

// The mark of the keyboard focus in the palette: a black ring in the gap around the focused flag,
// seen on the dialog's yellow as on the magenta highlight. It lets the mouse through.
class FlagFocusRing : public QWidget {
 public:
  explicit FlagFocusRing(QWidget* parent);

  // Rings `cell`, or hides the ring when it is null.
  void mark(const FlagCell* cell);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace varnotel
