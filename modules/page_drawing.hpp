// A printed page as the window that prints it draws it: the print module opens the printer and
// hands over its painter, the window draws within the page.
#pragma once

#include <functional>

class QPainter;
class QRect;

namespace varnotel {

using PageDrawing = std::function<void(QPainter& painter, const QRect& page)>;

}  // namespace varnotel
