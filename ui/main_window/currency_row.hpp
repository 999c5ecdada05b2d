// One currency row of the main window: its flag picture box, its name and its readout.
#pragma once

#include <QLabel>
#include <optional>
#include <string>

#include "core/currency_table.hpp"
#include "ui/main_window/readout.hpp"
#include "ui/widgets/clickable_label.hpp"
#include "ui/widgets/fonts.hpp"

namespace varnotel {

// The flag picture box: reports the mouse moving over it and double-clicks.
class FlagBox : public QLabel {
  Q_OBJECT

 public:
  explicit FlagBox(QWidget* parent);

 signals:
  void hovered();
  void doubleClicked();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The three controls of row `row`, created on the window at their layout positions. The
// window owns the widgets and the fonts; this object draws the row from the table's state.
class CurrencyRowView {
 public:
  CurrencyRowView(QWidget* window, int row, const LayoutFonts& fonts);

  // Row 0: the European Union flag, the euro sign in place of a name, the readout always shown.
  void drawEuro(qreal devicePixelRatio);

  // Rows 1..19: the flag picture (or none) with its border, the name, the readout shown or hidden.
  // `ownFlag`, when not empty, is the tag of the flag beyond the palette the row shows in place
  // of the European Union's palette entry.
  void draw(const ShownState& state, const std::string& ownFlag, qreal devicePixelRatio);

  void drawReadoutText(const std::string& text);

  // The selected look (yellow, the larger font) or the other one (light cyan), with the
  // readout's height in pixels; the selected readout is the active one for screen readers too.
  void drawSelection(bool selected, int readoutHeight);

  int row() const { return row_; }
  FlagBox* flag() const { return flag_; }
  Readout* readout() const { return readout_; }
  QLabel* name() const { return name_; }

 private:
  void drawFlagPicture(std::optional<std::int16_t> paletteIndex, const std::string& ownFlag, bool bordered,
                       qreal devicePixelRatio);

  int row_;
  const LayoutFonts* fonts_;
  FlagBox* flag_;
  QLabel* name_ = nullptr;      // monnaie(i), rows 1..19
  QLabel* euroSign_ = nullptr;  // Image1, row 0
  Readout* readout_;

  // What the flag shows now, so that an unchanged row is not redrawn.
  std::optional<std::int16_t> drawnFlag_;
  std::string drawnOwnFlag_;
  bool drawnBorder_ = false;
  qreal drawnRatio_ = 0;
};

}  // namespace varnotel
