#include "display_guard.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct HeldMessage {
  QtMsgType type;
  std::string file;
  int line;
  std::string function;
  std::string category;
  QString text;
};

std::mutex held_mutex;
std::vector<HeldMessage> held;
QtMessageHandler previous_handler = nullptr;

const char *OrNull(const std::string &text) {
  return text.empty() ? nullptr : text.c_str();
}

void PassOn(const HeldMessage &message) {
  const QMessageLogContext context(OrNull(message.file), message.line, OrNull(message.function),
                                   message.category.empty() ? "default" : message.category.c_str());
  qt_message_output(message.type, context, message.text);
}

// Qt's own words, before its platform gives up, for a display that is not there: X11's and
// Wayland's.
bool SaysNoDisplay(const QString &text) {
  return text.contains(QStringLiteral("could not connect to display")) ||
         text.contains(QStringLiteral("Failed to create wl_display"));
}

void Hold(QtMsgType type, const QMessageLogContext &context, const QString &text) {
  std::unique_lock lock(held_mutex);
  if (type == QtFatalMsg && text.contains(QStringLiteral("platform plugin")) &&
      std::any_of(held.begin(), held.end(),
                  [](const HeldMessage &earlier) { return SaysNoDisplay(earlier.text); })) {
    std::fputs(kNoDisplayLine, stderr);
    std::fflush(stderr);
    // Nothing of the half-made application object may run its clean-up.
    std::_Exit(1);
  }
  HeldMessage message{type,
                      context.file ? context.file : "",
                      context.line,
                      context.function ? context.function : "",
                      context.category ? context.category : "",
                      text};
  if (type == QtFatalMsg) {
    // Any other fatal error, a misnamed platform for one, goes out as Qt would have it, after
    // what led up to it.
    qInstallMessageHandler(previous_handler);
    std::vector<HeldMessage> earlier;
    earlier.swap(held);
    lock.unlock();
    for (const HeldMessage &each : earlier) {
      PassOn(each);
    }
    PassOn(message);
    return;
  }
  held.push_back(std::move(message));
}

}  // namespace

TDisplayGuard::TDisplayGuard() {
  previous_handler = qInstallMessageHandler(Hold);
}

TDisplayGuard::~TDisplayGuard() {
  qInstallMessageHandler(previous_handler);
  std::vector<HeldMessage> messages;
  {
    std::lock_guard lock(held_mutex);
    messages.swap(held);
  }
  for (const HeldMessage &message : messages) {
    PassOn(message);
  }
}
