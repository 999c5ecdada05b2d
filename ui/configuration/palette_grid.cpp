#include "ui/configuration/palette_grid.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <array>
#include <optional>

#include "core/flag_palette.hpp"
#include "ui/widgets/artwork.hpp"
#include "ui/widgets/flag_names.hpp"
#include "ui/widgets/focus_mark_style.hpp"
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
constexpr int kRingPixels = 2;    // the ring's width
constexpr int kRingDistance = 1;  // the gap between the flag and the ring
constexpr int kRingOutset = kRingDistance + kRingPixels;

struct GridPlace {
  int line = 0;
  int column = 0;
};

std::optional<GridPlace> placeOf(int index) {
  for (std::size_t line = 0; line < kGrid.size(); ++line) {
    for (std::size_t column = 0; column < kGrid[line].size(); ++column) {
      if (kGrid[line][column] == index) return GridPlace{static_cast<int>(line), static_cast<int>(column)};
    }
  }
  return std::nullopt;
}

std::optional<int> entryAt(int line, int column) {
  if (line < 0 || line >= static_cast<int>(kGrid.size()) || column < 0 ||
      column >= static_cast<int>(kGrid.front().size()))
    return std::nullopt;
  return kGrid[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)];
}

std::optional<PaletteMove> paletteMoveOf(const QKeyEvent& key) {
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
  switch (key.key()) {
    case Qt::Key_Left:
      return PaletteMove::Left;
    case Qt::Key_Right:
      return PaletteMove::Right;
    case Qt::Key_Up:
      return PaletteMove::Up;
    case Qt::Key_Down:
      return PaletteMove::Down;
    default:
      return std::nullopt;
  }
}

// A cell is a radio button for screen readers: named by its country, checked when chosen,
// pressed to choose it.
class FlagCellAccessible : public QAccessibleWidget {
 public:
  explicit FlagCellAccessible(FlagCell* cell) : QAccessibleWidget(cell, QAccessible::RadioButton) {
    addControllingSignal(QStringLiteral("clicked(int)"));
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;  // every cell takes the focus from the arrow keys
    state.checkable = true;
    state.checked = cell()->isChosen();
    return state;
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == pressAction()) {
      cell()->choose();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  FlagCell* cell() const { return static_cast<FlagCell*>(widget()); }
};

QAccessibleInterface* flagCellAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String(FlagCell::staticMetaObject.className())) return nullptr;
  auto* cell = qobject_cast<FlagCell*>(object);
  return cell ? new FlagCellAccessible(cell) : nullptr;
}

}  // namespace

std::optional<QPoint> paletteCellTwips(int index) {
  const std::optional<GridPlace> place = placeOf(index);
  if (!place) return std::nullopt;
  return QPoint(kColumnLeft[static_cast<std::size_t>(place->column)],
                kLineTop[static_cast<std::size_t>(place->line)]);
}

std::vector<int> paletteReadingOrder() {
  std::vector<int> order;
  for (const auto& line : kGrid) order.insert(order.end(), line.begin(), line.end());
  return order;
}

std::optional<int> paletteNeighbour(int index, PaletteMove move) {
  const std::optional<GridPlace> place = placeOf(index);
  if (!place) return std::nullopt;
  const int columns = static_cast<int>(kGrid.front().size());
  const int position = place->line * columns + place->column;
  switch (move) {
    case PaletteMove::Left:
      if (position == 0) return std::nullopt;
      return entryAt((position - 1) / columns, (position - 1) % columns);
    case PaletteMove::Right:
      return entryAt((position + 1) / columns, (position + 1) % columns);
    case PaletteMove::Up:
      return entryAt(place->line - 1, place->column);
    case PaletteMove::Down:
      return entryAt(place->line + 1, place->column);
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

void FlagCell::installAccessibility() { QAccessible::installFactory(flagCellAccessible); }

void FlagCell::setChosen(bool chosen) {
  if (chosen_ == chosen) return;
  chosen_ = chosen;
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void FlagCell::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked(index_);
}

// Enter is left to the dialog, which has no default button: it chooses nothing.
void FlagCell::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
    choose();
    return;
  }
  if (const std::optional<PaletteMove> move = paletteMoveOf(*event)) {
    if (const std::optional<int> next = paletteNeighbour(index_, *move)) emit moveRequested(*next);
    return;
  }
  QLabel::keyPressEvent(event);
}

void FlagCell::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  emit focusChanged(true);
}

void FlagCell::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  emit focusChanged(false);
}

FlagFocusRing::FlagFocusRing(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("flagFocus"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void FlagFocusRing::mark(const FlagCell* cell) {
  if (cell == nullptr) {
    hide();
    return;
  }
  setGeometry(cell->geometry().adjusted(-kRingOutset, -kRingOutset, kRingOutset, kRingOutset));
  show();
}

void FlagFocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  fillRing(painter, rect(), kRingPixels, QColor(0, 0, 0));
}

}  // namespace varnotel
