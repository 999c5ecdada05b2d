#include "ui/configuration/palette_grid.hpp"

#include <QMouseEvent>
#include <array>
#include <optional>

#include "core/flag_palette.hpp"
#include "ui/widgets/artwork.hpp"
#include "ui/widgets/flag_names.hpp"
#include "ui/widgets/twips.hpp"

namespace varnotel {
namespace {

constexpr std::array<int, 7> kColumnLeft = {120, 660, 1200, 1740, 2280, 2820, 3360};
constexpr std::array<int, 6> kLineTop = {1020, 1380, 1740, 2100, 2460, 2820};

// The palette index shown in each cell, line by line. Entry 41 was added last and took the
// fifth cell of the third line, pushing 18 and 19 one cell to the right.
constexpr std::array<std::array<int, 7>, 6> kGrid = {{
    {0, 1, 2, 3, 4, 5, 6},
    {7, 8, 9, 10, 11, 12, 13},
    {14, 15, 16, 17, 41, 18, 19},
    {20, 21, 22, 23, 24, 25, 26},
    {27, 28, 29, 30, 31, 32, 33},
    {34, 35, 36, 37, 38, 39, 40},
}};

constexpr int kCellWidth = 480;
constexpr int kCellHeight = 300;

}  // namespace

std::optional<QPoint> paletteCellTwips(int index) {
  for (std::size_t line = 0; line < kGrid.size(); ++line) {
    for (std::size_t column = 0; column < kGrid[line].size(); ++column) {
      if (kGrid[line][column] == index) return QPoint(kColumnLeft[column], kLineTop[line]);
    }
  }
  return std::nullopt;
}

FlagCell::FlagCell(int index, QWidget* parent) : QLabel(parent), index_(index) {
  setObjectName(QStringLiteral("flag_%1").arg(index));
  const QPoint cell = paletteCellTwips(index).value_or(QPoint());
  setGeometry(twipsRect(cell.x(), cell.y(), kCellWidth, kCellHeight));
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setPixmap(flagPixmap(index, devicePixelRatioF()));
  const std::optional<std::string_view> tag = flagTag(index);
  if (tag) {
    setToolTip(QString::fromUtf8(tag->data(), static_cast<qsizetype>(tag->size())));
    setAccessibleName(flagName(index));
    setAccessibleDescription(toolTip());
  }
}

void FlagCell::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked(index_);
}

}  // namespace varnotel
