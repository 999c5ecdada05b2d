// X11: the Motif hints, which window managers read for the boxes and functions they offer.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ui/platform/window_frame_hints.hpp"

namespace varnotel {
namespace {

// The property's fields: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kFunctionsField = 1U << 0;
constexpr std::uint32_t kDecorationsField = 1U << 1;
// Bit 0 of the functions and decorations fields would mean all except the bits listed; it stays
// clear here, so the bits listed are the ones offered.
constexpr std::uint32_t kMove = 1U << 2;
constexpr std::uint32_t kClose = 1U << 5;
constexpr std::uint32_t kBorder = 1U << 1;
constexpr std::uint32_t kTitle = 1U << 3;
constexpr std::uint32_t kMenu = 1U << 4;

}  // namespace

void offerOnlyCloseBox(QWidget& window) {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (connection == nullptr || xcb_connection_has_error(connection) != 0) return;

  constexpr std::string_view name = "_MOTIF_WM_HINTS";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr);
  if (atom == nullptr) return;
  // Works out as flags 1 | 2 = 3, functions 4 | 32 = 36 and decorations 2 | 8 | 16 = 26; a field
  // counts only when its flag is set.
  const std::array<std::uint32_t, 5> hints = {kFunctionsField | kDecorationsField, kMove | kClose,
                                              kBorder | kTitle | kMenu, 0, 0};
  // Replaces any hints already on the window. The length counts 32-bit items, 5 here, not bytes,
  // and the property's type is its own atom.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      atom->atom, atom->atom, 32, hints.size(), hints.data());
  std::free(atom);
  // xcb buffers requests, so without a flush the change could wait for some later one.
  xcb_flush(connection);
}

}  // namespace varnotel
