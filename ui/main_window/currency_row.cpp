#include "ui/main_window/currency_row.hpp"

#include <QColor>
#include <QMouseEvent>

#include "core/flag_palette.hpp"
#include "ui/text_contexts.hpp"
#include "ui/widgets/artwork.hpp"
#include "ui/widgets/flag_names.hpp"
#include "ui/widgets/twips.hpp"
#include "ui/widgets/widget_helpers.hpp"

namespace varnotel {

namespace {

// Top of row i in twips: row 0 stands apart above the others, which follow at a 360-twip pitch.
int rowTop(int row) { return row == 0 ? 120 : 600 + 360 * (row - 1); }

constexpr int kFlagLeft = 60;
constexpr int kNameLeft = 510;
constexpr int kEuroSignLeft = 600;
constexpr int kReadoutLeft = 1200;
constexpr QSize kEmptyFlagSize = twipsSize(405, 285);

const QColor kReadoutColour(128, 255, 255);

const QColor kSelectedColour(255, 255, 0);

}  // namespace

FlagBox::FlagBox(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

void FlagBox::mouseMoveEvent(QMouseEvent* event) {
  emit hovered();
  QLabel::mouseMoveEvent(event);
}

void FlagBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked();
  QLabel::mouseDoubleClickEvent(event);
}

CurrencyRowView::CurrencyRowView(QWidget* window, int row, const LayoutFonts& fonts)
    : row_(row), fonts_(&fonts), flag_(new FlagBox(window)), readout_(nullptr) {
  const int top = rowTop(row);
  const QString index = QString::number(row);

  flag_->setObjectName(QStringLiteral("flag_") + index);
  flag_->setGeometry(QRect(twipsRect(kFlagLeft, top, 0, 0).topLeft(), kEmptyFlagSize));
  if (row != 0) flag_->setCursor(Qt::UpArrowCursor);

  if (row == 0) {
    euroSign_ = new QLabel(window);
    euroSign_->setObjectName(QStringLiteral("Image1"));
    euroSign_->setGeometry(twipsRect(kEuroSignLeft, top, 240, 315));
    euroSign_->setAccessibleName(CalculatorText::tr("Euro"));
    flag_->setAccessibleName(flagName(kEuropeanUnionFlag));
  } else {
    name_ = new QLabel(window);
    name_->setObjectName(QStringLiteral("monnaie_") + index);
    name_->setGeometry(twipsRect(kNameLeft, top, 675, 315));
    name_->setTextFormat(Qt::PlainText);
    name_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    name_->setFont(fonts.name);
  }

  readout_ = new Readout(window);
  readout_->setObjectName(QStringLiteral("readout_") + index);
  readout_->setGeometry(twipsRect(kReadoutLeft, top, 2880, row == 0 ? 375 : 315));
  readout_->setTextFormat(Qt::PlainText);
  readout_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  readout_->setFrameStyle(QFrame::Box | QFrame::Plain);
  readout_->setLineWidth(1);
  readout_->setAutoFillBackground(true);
  setPaletteColour(readout_, QPalette::Window, row == 0 ? kSelectedColour : kReadoutColour);
  setPaletteColour(readout_, QPalette::WindowText, Qt::black);
  readout_->setFont(fonts.readout);
  readout_->setCursor(Qt::UpArrowCursor);
  readout_->setText(QString::fromLatin1(kZeroAmount));
  if (row == 0) readout_->setCurrency(CalculatorText::tr("Euro"));
}

void CurrencyRowView::drawEuro(qreal devicePixelRatio) {
  if (drawnRatio_ == devicePixelRatio) return;
  drawnRatio_ = devicePixelRatio;
  const QSize flagSize = artworkSize(Artwork::EuroFlag);
  flag_->setPixmap(artworkPixmap(Artwork::EuroFlag, flagSize, devicePixelRatio));
  flag_->resize(flagSize);
  const QSize signSize = artworkSize(Artwork::EuroSign);
  euroSign_->setPixmap(artworkPixmap(Artwork::EuroSign, signSize, devicePixelRatio));
  euroSign_->resize(signSize);
}

void CurrencyRowView::draw(const ShownState& state, const std::string& ownFlag, qreal devicePixelRatio) {
  // Only the European Union's entry gives way to the row's own flag.
  const std::string& own = state.shownFlag == kEuropeanUnionFlag ? ownFlag : std::string();
  drawFlagPicture(state.shownFlag, own, state.flagBordered, devicePixelRatio);
  const QString name = QString::fromStdString(state.shownName);
  if (name_->text() != name) name_->setText(name);
  // An empty name shows nothing; hidden, it is not read out as a nameless label either.
  name_->setVisible(!name.isEmpty());
  readout_->setCurrency(name.trimmed());
  if (!own.empty()) {
    flag_->setAccessibleName(extraFlagName(own));
  } else {
    flag_->setAccessibleName(state.shownFlag ? flagName(*state.shownFlag)
                                             : CalculatorText::tr("Aucune devise"));
  }
  readout_->setVisible(state.readoutVisible);
}

// A picture box takes its picture's size; a border adds its line around the picture.
void CurrencyRowView::drawFlagPicture(std::optional<std::int16_t> paletteIndex, const std::string& ownFlag,
                                      bool bordered, qreal devicePixelRatio) {
  if (drawnRatio_ == devicePixelRatio && drawnFlag_ == paletteIndex && drawnOwnFlag_ == ownFlag &&
      drawnBorder_ == bordered)
    return;
  drawnRatio_ = devicePixelRatio;
  drawnFlag_ = paletteIndex;
  drawnOwnFlag_ = ownFlag;
  drawnBorder_ = bordered;

  flag_->setFrameStyle(bordered ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  flag_->setLineWidth(1);
  const int frame = bordered ? 2 * flag_->frameWidth() : 0;
  if (paletteIndex) {
    flag_->setPixmap(ownFlag.empty() ? flagPixmap(*paletteIndex, devicePixelRatio)
                                     : extraFlagPixmap(ownFlag, devicePixelRatio));
    flag_->resize(kFlagSize + QSize(frame, frame));
  } else {
    flag_->clear();
    flag_->resize(kEmptyFlagSize);
  }
}

void CurrencyRowView::drawReadoutText(const std::string& text) {
  readout_->setAmount(QString::fromStdString(text));
}

void CurrencyRowView::drawSelection(bool selected, int readoutHeight) {
  setPaletteColour(readout_, QPalette::Window, selected ? kSelectedColour : kReadoutColour);
  readout_->setFont(selected ? fonts_->selectedReadout : fonts_->readout);
  readout_->resize(readout_->width(), readoutHeight);
  readout_->setSelected(selected);
}

}  // namespace varnotel
