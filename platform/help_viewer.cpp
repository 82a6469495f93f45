#include "help_viewer.h"

#include <QFile>
#include <QVBoxLayout>

#include "fonts.h"

THelpViewer::THelpViewer(QWidget *owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("HelpViewer"));
  if (owner) {
    setWindowIcon(owner->windowIcon());
  }
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpText"));
  browser_->setOpenExternalLinks(false);
  // Reading text: larger than the 8-point font of the window's controls.
  browser_->document()->setDefaultFont(PixelFont(kSansFamily, 14));
  browser_->document()->setDocumentMargin(12);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(560, 480);
}

void THelpViewer::ShowFile(const QString &path) {
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    browser_->setHtml(QString::fromUtf8(file.readAll()));
  } else {
    browser_->setHtml(QStringLiteral("<h3>Справка недоступна</h3>"
                                     "<p>Не удалось открыть файл справки:</p><p><tt>%1</tt></p>")
                          .arg(path.toHtmlEscaped()));
  }
  // The page's own title, as a browser shows it; a page without one is just "help".
  const QString title = browser_->documentTitle();
  setWindowTitle(title.isEmpty() ? QStringLiteral("Справка") : title);
  browser_->moveCursor(QTextCursor::Start);
  if (!isVisible() && parentWidget()) {
    QRect place = frameGeometry();
    place.moveCenter(parentWidget()->frameGeometry().center());
    move(place.topLeft());
  }
  show();
  raise();
  activateWindow();
}
