// A separate, non-modal window that shows a help file (simple HTML) from its first page.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

#include "announcer.h"
#include "window_placement.h"

// The largest help file the viewer reads: the real one is a few dozen KiB.
inline constexpr qint64 kMaxHelpFileSize = 4 * 1024 * 1024;

// What reading a help file gave.
struct THelpFileContents {
  enum Status {
    kRead,        // `data` holds the whole file
    kNotRegular,  // missing, or a directory, pipe, device or broken link: never opened
    kTooLarge,    // more than the limit; `data` is empty
    kUnreadable,  // a regular file that could not be opened or read
  };
  Status status = kUnreadable;
  QByteArray data;
};

// Reads `path` only if it is a regular file, without ever blocking on what is there, and at
// most `limit` bytes of it.
THelpFileContents ReadHelpFile(const QString &path, qint64 limit = kMaxHelpFileSize);

// An HTML help file as text, in the encoding its <meta> declares; UTF-8 when it declares none
// or one that is unknown.
QString DecodeHelpHtml(const QByteArray &data);

class THelpViewer : public QWidget {
  Q_OBJECT

 public:
  // Belongs to `owner` and goes with it; as an owned window it never keeps the program running
  // once the owner has closed.
  explicit THelpViewer(QWidget *owner);

  // Loads `path` and brings the viewer to the front at the top of the page. A file that
  // cannot be read, or is not a regular file, is reported in the viewer itself.
  void ShowFile(const QString &path);
  // Says that no help file was found, naming each place looked at and what is there.
  void ShowMissing(const QStringList &places);

  QTextBrowser *Browser() const { return browser_; }
  // What the viewer last said to a screen reader beside the text it reads: a link or a
  // heading the caret reached.
  QString Announced() const;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  void ShowHtml(const QString &html);
  // After a link within the page is followed: the caret to its target, which is announced.
  void MoveCaretToAnchor(const QString &name);
  // Say what the screen reader's reading of the text leaves out: that the text Tab selected is
  // a link, and that the line the arrows reached is a heading.
  void SayWhichLinkIsSelected();
  void SayWhichHeadingIsReached();
  // Gives the page's links the link colour of the viewer's palette of now.
  void ColourLinks();
  void Announce(const QString &text);

  QTextBrowser *browser_;
  TScreenPlacement *placement_;
  TAnnouncer *announcer_ = nullptr;
  int caret_block_ = -1;  // the block the caret was last in, to tell when it enters another
  QColor link_colour_;    // the colour the page's links were last given
};
