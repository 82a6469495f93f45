#include "display_guard.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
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

void Hold(QtMsgType type, const QMessageLogContext &context, const QString &text) {
  // Qt's only fatal error while the application object is made is the platform that would
  // not start, and without a display that is the reason.
  if (type == QtFatalMsg && text.contains(QStringLiteral("platform plugin"))) {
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
    // Any other fatal error goes out as usual, after what led up to it.
    qInstallMessageHandler(previous_handler);
    std::lock_guard lock(held_mutex);
    for (const HeldMessage &earlier : held) {
      PassOn(earlier);
    }
    held.clear();
    PassOn(message);
    return;
  }
  std::lock_guard lock(held_mutex);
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
