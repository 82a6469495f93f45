// The stock modal message boxes: one OK button, the title and icon of their kind, centred on
// the screen. Tests can replace the real box with a hook that records what was asked.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

enum class TMessageKind { Error, Information };

// Shows the box modally over `owner` and returns when it is dismissed (OK, Enter, Escape or
// the close box).
void ShowMessageBox(QWidget *owner, TMessageKind kind, const QString &text);

using TMessageBoxHook = std::function<void(TMessageKind kind, const QString &text)>;

// While a hook is set, ShowMessageBox calls it instead of showing a box. Returns the hook it
// replaces; an empty hook restores the real box.
TMessageBoxHook SetMessageBoxHook(TMessageBoxHook hook);
