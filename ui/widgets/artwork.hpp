// The program's pictures: the flags, of the palette and beyond it, and the project's own artwork,
// drawn from SVG.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <string_view>

#include "resources/picture_sizes.hpp"

namespace varnotel {

// The natural size of a piece of artwork, in device-independent pixels.
QSize artworkSize(Artwork which);

// The SVG resource the artwork is drawn from.
QString artworkResourcePath(Artwork which);

// The artwork rendered from vector at `logicalSize` for a screen of `devicePixelRatio`
// (the pixmap carries that ratio, so it is sharp on high-density screens). The sizes the windows
// use at ratios 1 and 2 come pre-rendered by the build; each rendering is cached, so asking again
// for the same picture, size and ratio costs a cache look-up.
QPixmap artworkPixmap(Artwork which, QSize logicalSize, qreal devicePixelRatio);

// Palette entry 0..41 at its natural 32 x 20 px; a null pixmap for any other index.
QPixmap flagPixmap(int paletteIndex, qreal devicePixelRatio);

// A flag beyond the palette by its tag (core/extra_flags), at the same size; a null pixmap for
// any other tag.
QPixmap extraFlagPixmap(std::string_view tag, qreal devicePixelRatio);

inline constexpr QSize kFlagSize{picture_sizes::kFlagWidth, picture_sizes::kFlagHeight};

// The program icon's artwork for a square of `side` pixels: the picture redrawn on the pixel grid
// at 16 and below, where the overlapping signs of the large one run together.
Artwork programIconArtwork(int side);

// The program icon at the usual sizes.
QIcon programIcon();

}  // namespace varnotel
