// A separate, non-modal window that shows a help file (simple HTML) from its first page.
#pragma once

#include <QString>
#include <QTextBrowser>
#include <QWidget>

class THelpViewer : public QWidget {
  Q_OBJECT

 public:
  // Belongs to `owner` and goes with it; as an owned window it never keeps the program running
  // once the owner has closed.
  explicit THelpViewer(QWidget *owner);

  // Loads `path` and brings the viewer to the front at the top of the page. A file that
  // cannot be read is reported in the viewer itself.
  void ShowFile(const QString &path);

  QTextBrowser *Browser() const { return browser_; }

 private:
  QTextBrowser *browser_;
};
