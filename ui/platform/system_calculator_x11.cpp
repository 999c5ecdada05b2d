// Linux and other X11 or Wayland desktops: raise a running desktop calculator, else start one.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "core/ascii_text.hpp"
#include "ui/platform/desktop_calculators.hpp"
#include "ui/platform/system_calculator.hpp"

namespace varnotel {
namespace {

constexpr std::array<DesktopCalculator, 7> kDesktopCalculators{{
    {"gnome-calculator", "gnome-calculator", "org.gnome.Calculator"},
    {"kcalc", "kcalc", "org.kde.kcalc"},
    {"galculator", "galculator", ""},
    {"qalculate-gtk", "qalculate-gtk", ""},
    {"speedcrunch", "speedcrunch", ""},
    {"mate-calc", "mate-calc", ""},
    {"xcalc", "xcalc", ""},
}};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  }
  return true;
}

bool isCalculatorName(std::string_view name) {
  if (name.empty()) return false;
  for (const DesktopCalculator& calculator : kDesktopCalculators) {
    if (equalsIgnoringCase(name, calculator.windowClass) ||
        (!calculator.otherWindowClass.empty() && equalsIgnoringCase(name, calculator.otherWindowClass))) {
      return true;
    }
  }
  return false;
}

// xcb replies are malloc'ed and freed by the caller.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> owned(Reply* reply) {
  return ReplyPtr<Reply>(reply, &std::free);
}

std::optional<xcb_atom_t> internAtom(xcb_connection_t* connection, std::string_view name) {
  const auto reply = owned(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  if (!reply || reply->atom == XCB_ATOM_NONE) return std::nullopt;
  return reply->atom;
}

std::vector<xcb_window_t> windowListProperty(xcb_connection_t* connection, xcb_window_t window,
                                             xcb_atom_t property) {
  constexpr std::uint32_t kMaxWindows = 4096;
  const auto reply = owned(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, kMaxWindows),
      nullptr));
  if (!reply || reply->format != 32) return {};
  const auto* first = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
  const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4;
  return std::vector<xcb_window_t>(first, first + count);
}

std::vector<xcb_window_t> children(xcb_connection_t* connection, xcb_window_t window) {
  const auto reply = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
  if (!reply) return {};
  const xcb_window_t* first = xcb_query_tree_children(reply.get());
  return std::vector<xcb_window_t>(first, first + xcb_query_tree_children_length(reply.get()));
}

std::optional<std::string> wmClass(xcb_connection_t* connection, xcb_window_t window) {
  constexpr std::uint32_t kMaxLongs = 64;  // 256 bytes: far more than any class name
  const auto reply = owned(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, kMaxLongs),
      nullptr));
  if (!reply || reply->format != 8 || reply->type == XCB_ATOM_NONE) return std::nullopt;
  const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
  return std::string(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// The top-level windows: the window manager's client list where it keeps one (EWMH); else the
// root's children and, for those without a class (a window manager's frames), their children.
std::vector<xcb_window_t> topLevelWindows(xcb_connection_t* connection, xcb_window_t root,
                                          std::optional<xcb_atom_t> clientList) {
  if (clientList) {
    std::vector<xcb_window_t> clients = windowListProperty(connection, root, *clientList);
    if (!clients.empty()) return clients;
  }
  std::vector<xcb_window_t> windows;
  for (xcb_window_t child : children(connection, root)) {
    if (wmClass(connection, child)) {
      windows.push_back(child);
    } else {
      for (xcb_window_t grandchild : children(connection, child)) windows.push_back(grandchild);
    }
  }
  return windows;
}

std::optional<xcb_window_t> findCalculatorWindow(xcb_connection_t* connection, xcb_window_t root,
                                                 std::optional<xcb_atom_t> clientList) {
  for (xcb_window_t window : topLevelWindows(connection, root, clientList)) {
    const std::optional<std::string> name = wmClass(connection, window);
    if (name && isCalculatorWindowClass(*name)) return window;
  }
  return std::nullopt;
}

// Stacks the window above its siblings (enough without a window manager) and asks the window
// manager, if any, to activate it, which also brings it back from being minimised.
void raise(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
           std::optional<xcb_atom_t> activeWindow) {
  const std::uint32_t above = XCB_STACK_MODE_ABOVE;
  xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
  if (activeWindow) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = *activeWindow;
    message.data.data32[0] = 2;  // source: a direct user action
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
  }
  xcb_flush(connection);
}

bool raiseRunningCalculator(xcb_connection_t* connection) {
  const std::optional<xcb_atom_t> clientList = internAtom(connection, "_NET_CLIENT_LIST");
  const std::optional<xcb_atom_t> activeWindow = internAtom(connection, "_NET_ACTIVE_WINDOW");
  for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem;
       xcb_screen_next(&screens)) {
    const xcb_window_t root = screens.data->root;
    if (const std::optional<xcb_window_t> window = findCalculatorWindow(connection, root, clientList)) {
      raise(connection, root, *window, activeWindow);
      return true;
    }
  }
  return false;
}

// Starts the first installed calculator as a program of its own, without a shell or arguments.
// Its standard streams are the null device: holding this program's own (a terminal, or the pipe
// a launcher reads) would keep them open after this program has quit, for as long as the
// calculator runs.
bool startCalculator() {
  for (const DesktopCalculator& calculator : kDesktopCalculators) {
    const QString path = QStandardPaths::findExecutable(
        QString::fromLatin1(calculator.program.data(), static_cast<qsizetype>(calculator.program.size())));
    if (path.isEmpty()) continue;
    QProcess process;
    process.setProgram(path);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (process.startDetached()) return true;
  }
  return false;
}

xcb_connection_t* qtX11Connection() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

std::span<const DesktopCalculator> desktopCalculators() { return kDesktopCalculators; }

bool isCalculatorWindowClass(std::string_view wmClass) {
  const std::size_t end = wmClass.find('\0');
  const std::string_view instance = wmClass.substr(0, end);
  std::string_view windowClass;
  if (end != std::string_view::npos) {
    windowClass = wmClass.substr(end + 1);
    windowClass = windowClass.substr(0, windowClass.find('\0'));
  }
  return isCalculatorName(instance) || isCalculatorName(windowClass);
}

CalculatorOutcome bringUpSystemCalculator() {
  // On Wayland no client can see another's windows; the calculators keep one instance themselves.
  xcb_connection_t* connection = qtX11Connection();
  if (connection != nullptr && xcb_connection_has_error(connection) == 0 &&
      raiseRunningCalculator(connection))
    return CalculatorOutcome::Raised;
  return startCalculator() ? CalculatorOutcome::Started : CalculatorOutcome::NotFound;
}

}  // namespace varnotel
