// Draws a label's text with its warning signs (⚠) shaped from the text's own font, so that a
// start does not open a second font for one glyph.
#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class QPainter;

namespace varnotel {

inline constexpr char16_t kWarningSign = u'\u26A0';

// Draws `text` in `rect` as a word-wrapped label with `alignment` draws it, in the painter's font
// and pen; each warning sign is drawn as a triangle with an exclamation mark cut out of it, in the
// room of a U+25B2 of that font (which the sans faces the windows use have, unlike U+26A0).
void drawTextWithWarningSigns(QPainter& painter, const QRect& rect, Qt::Alignment alignment,
                              const QString& text);

}  // namespace varnotel
