#include "help_viewer.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHideEvent>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPalette>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <functional>

#include "contrast.h"
#include "fonts.h"
#include "help_page_shape.h"
#include "key_position_mnemonics.h"

namespace {

// The few file calls the guarded read needs. Windows opens by a UTF-16 name, so that a help
// file in a folder named in Cyrillic is found whatever the system's code page; there is no
// pipe or terminal a name can open there that the status check does not already turn away.
#ifdef _WIN32
using FileStatus = struct _stat64;
int StatusOf(const QString &path, FileStatus *status) {
  return ::_wstat64(reinterpret_cast<const wchar_t *>(path.utf16()), status);
}
int OpenForReading(const QString &path) {
  return ::_wopen(reinterpret_cast<const wchar_t *>(path.utf16()),
                  _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}
int StatusOf(int fd, FileStatus *status) {
  return ::_fstat64(fd, status);
}
qint64 ReadSome(int fd, char *buffer, qint64 size) {
  return ::_read(fd, buffer, static_cast<unsigned>(std::min<qint64>(size, 1 << 30)));
}
void Close(int fd) {
  ::_close(fd);
}
#else
using FileStatus = struct stat;
int StatusOf(const QString &path, FileStatus *status) {
  return ::stat(QFile::encodeName(path).constData(), status);
}
int OpenForReading(const QString &path) {
  return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}
int StatusOf(int fd, FileStatus *status) {
  return ::fstat(fd, status);
}
qint64 ReadSome(int fd, char *buffer, qint64 size) {
  return ::read(fd, buffer, static_cast<size_t>(size));
}
void Close(int fd) {
  ::close(fd);
}
#endif

// Closes a file descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor &) = delete;
  FileDescriptor &operator=(const FileDescriptor &) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) {
      Close(fd_);
    }
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Pages and pictures a help page refers to are read the same guarded way, from the help
// file's own folder; the stock browser would read them whole, from the current directory.
class THelpBrowser : public QTextBrowser {
 public:
  explicit THelpBrowser(QWidget *parent) : QTextBrowser(parent) {}

  void SetBaseDirectory(const QString &directory) { base_directory_ = directory; }
  // Called when Tab or Shift+Tab has selected a link: the browser moves its selection to the
  // link without a signal.
  void OnLinkSelected(std::function<void()> callback) { link_selected_ = std::move(callback); }

  QVariant loadResource(int type, const QUrl &name) override {
    const QByteArray data = Read(name);
    if (type != QTextDocument::ImageResource) {
      // Refused as empty, not null: the document would otherwise try the same name itself,
      // relative to the current directory and without the guard.
      return data;
    }
    // A picture that cannot be shown becomes a blank one: Qt's image handler would otherwise
    // load the name itself, again from the current directory.
    QImage picture = QImage::fromData(data);
    if (picture.isNull()) {
      picture = QImage(1, 1, QImage::Format_ARGB32);
      picture.fill(Qt::transparent);
    }
    return picture;
  }

 private:
  // The bytes of a file the page refers to, through the guard; empty when refused.
  QByteArray Read(const QUrl &name) const {
    QString path;
    if (name.isLocalFile()) {
      path = name.toLocalFile();
    } else if (name.isRelative() && !name.path().isEmpty() && !base_directory_.isEmpty()) {
      path = QDir(base_directory_).absoluteFilePath(name.path());
    } else {
      return QByteArray("");
    }
    THelpFileContents contents = ReadHelpFile(path);
    return contents.status == THelpFileContents::kRead ? contents.data : QByteArray("");
  }

  bool focusNextPrevChild(bool next) override {
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    if (moved && textCursor().hasSelection() && link_selected_) {
      link_selected_();
    }
    return moved;
  }

  QString base_directory_;
  std::function<void()> link_selected_;
};

QString UnavailablePage(const QString &body) {
  return QStringLiteral("<h3>Справка недоступна</h3>") + body;
}

QString Path(const QString &path) {
  return QStringLiteral("<tt>%1</tt>").arg(QDir::toNativeSeparators(path).toHtmlEscaped());
}

// What stands at a place where the help file was looked for, in words.
QString WhatIsThere(const QString &place) {
  const QFileInfo info(place);
  if (info.isSymLink() && !info.exists()) {
    return QStringLiteral("ссылка, которая никуда не ведёт");
  }
  if (!info.exists()) {
    return QStringLiteral("такого файла нет");
  }
  if (info.isDir()) {
    return QStringLiteral("это папка, а не файл");
  }
  if (!info.isFile()) {
    return QStringLiteral("это не обычный файл, а канал или устройство");
  }
  return QStringLiteral("файл есть, но прочитать его не удалось");
}

}  // namespace

THelpFileContents ReadHelpFile(const QString &path, qint64 limit) {
  THelpFileContents result;
  FileStatus status{};
  // Looked at before it is opened: opening a pipe can wait for a writer for ever.
  if (StatusOf(path, &status) != 0 || !S_ISREG(status.st_mode)) {
    result.status = THelpFileContents::kNotRegular;
    return result;
  }
  // Non-blocking and checked again once open, in case the name was swapped in between.
  FileDescriptor file(OpenForReading(path));
  if (file.get() < 0) {
    result.status = THelpFileContents::kUnreadable;
    return result;
  }
  if (StatusOf(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    result.status = THelpFileContents::kNotRegular;
    return result;
  }
  if (status.st_size > limit) {
    result.status = THelpFileContents::kTooLarge;
    return result;
  }
  // The file may have grown since: one byte past the limit tells a file of exactly the limit
  // from a larger one.
  QByteArray data;
  data.resize(static_cast<qsizetype>(
      std::min<qint64>(limit + 1, std::max<qint64>(status.st_size + 1, 4096))));
  qint64 total = 0;
  while (total <= limit) {
    if (total == data.size()) {
      data.resize(static_cast<qsizetype>(std::min<qint64>(limit + 1, data.size() * 2)));
    }
    const qint64 got = ReadSome(file.get(), data.data() + total, data.size() - total);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      result.status = THelpFileContents::kUnreadable;
      return result;
    }
    if (got == 0) {
      break;
    }
    total += got;
  }
  if (total > limit) {
    result.status = THelpFileContents::kTooLarge;
    return result;
  }
  data.truncate(static_cast<qsizetype>(total));
  result.status = THelpFileContents::kRead;
  result.data = std::move(data);
  return result;
}

QString DecodeHelpHtml(const QByteArray &data) {
  // Looks for a byte order mark, then <meta charset> or the http-equiv form.
  QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
  if (!decoder.isValid()) {
    decoder = QStringDecoder(QStringDecoder::Utf8);
  }
  return decoder.decode(data);
}

THelpViewer::THelpViewer(QWidget *owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("HelpViewer"));
  if (owner) {
    setWindowIcon(owner->windowIcon());
  }
  auto *browser = new THelpBrowser(this);
  browser_ = browser;
  browser_->setObjectName(QStringLiteral("HelpText"));
  browser_->setOpenExternalLinks(false);
  // A caret in the text, as in a reader's document view: arrows move it line by line and a
  // screen reader reads the line it lands on; Tab still goes from link to link.
  browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  // The text reaches a screen reader as one plain text: links and headings are named by the
  // viewer itself.
  browser->OnLinkSelected([this] { SayWhichLinkIsSelected(); });
  connect(browser_, &QTextEdit::cursorPositionChanged, this,
          &THelpViewer::SayWhichHeadingIsReached);
  // Qt colours a page's links when it reads the page, from the palette of then: a desktop that
  // goes dark while the help is open would leave dark blue links on dark grey.
  browser_->installEventFilter(this);
  // Queued: the browser scrolls to the target itself once this signal returns.
  connect(
      browser_, &QTextBrowser::anchorClicked, this,
      [this](const QUrl &link) {
        if (link.hasFragment() &&
            (link.path().isEmpty() || link.path() == browser_->source().path())) {
          MoveCaretToAnchor(link.fragment());
        }
      },
      Qt::QueuedConnection);
  // Reading text: larger than the 8-point font of the window's controls.
  browser_->document()->setDefaultFont(PixelFont(kSansFamily, 14));
  browser_->document()->setDocumentMargin(12);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  // On its screen as the main window is: centred where it fits, each time it opens, and back
  // whole on the screen when the screen or its density changes.
  placement_ = new TScreenPlacement(this, QSize(560, 480));
  // The keys that close a reading window, for those who cannot reach its frame (a keyboard
  // user on a desktop whose window manager has no key for it): the platform's own, Escape and
  // Ctrl+W, each once, or the shortcut would be ambiguous and do nothing.
  QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
  for (const QKeySequence &keys :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    if (!closeKeys.contains(keys)) {
      closeKeys.append(keys);
    }
  }
  auto *close = new QShortcut(this);
  close->setKeys(closeKeys);
  connect(close, &QShortcut::activated, this, &QWidget::close);
}

QString THelpViewer::Announced() const {
  return announcer_ ? announcer_->Text() : QString();
}

bool THelpViewer::eventFilter(QObject *watched, QEvent *event) {
  if (watched == browser_ && event->type() == QEvent::PaletteChange) {
    ColourLinks();
  }
  return QWidget::eventFilter(watched, event);
}

void THelpViewer::ColourLinks() {
  // Readable as text on the page, whatever a desktop's scheme pairs them with: qt6ct's dark
  // scheme gives its links 2.8 : 1 against its own page colour.
  const QPalette palette = browser_->palette();
  const QColor colour =
      WithContrast(palette.color(QPalette::Link), palette.color(QPalette::Base), 4.5);
  if (colour == link_colour_) {
    return;
  }
  // Only the links still in the colour they were last given: a page's own colours stay.
  QTextDocument *page = browser_->document();
  QList<QPair<int, int>> links;
  for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
    for (auto part = block.begin(); !part.atEnd(); ++part) {
      const QTextCharFormat format = part.fragment().charFormat();
      if (format.isAnchor() && !format.anchorHref().isEmpty() &&
          format.foreground().color() == link_colour_) {
        links.append({part.fragment().position(), part.fragment().length()});
      }
    }
  }
  QTextCharFormat recoloured;
  recoloured.setForeground(colour);
  const QSignalBlocker quiet(browser_);  // the caret does not move
  for (const auto &[position, length] : links) {
    QTextCursor link(page);
    link.setPosition(position);
    link.setPosition(position + length, QTextCursor::KeepAnchor);
    link.mergeCharFormat(recoloured);
  }
  link_colour_ = colour;
}

void THelpViewer::keyPressEvent(QKeyEvent *event) {
  // Ctrl and the key that bears W, when no Latin group let Qt's shortcut match it.
  if (event->modifiers() == Qt::ControlModifier &&
      LatinLetterAt(event->nativeScanCode()) == QLatin1Char('W')) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void THelpViewer::hideEvent(QHideEvent *event) {
  QWidget::hideEvent(event);
  // A notification shown again with the window would be spoken again, before its title, when
  // the help is next opened: what was said goes with the window.
  if (announcer_ && !event->spontaneous()) {
    announcer_->deleteLater();
    announcer_ = nullptr;
  }
}

void THelpViewer::Announce(const QString &text) {
  // Made on first use: shown with the window, an empty notification would be heard as one.
  if (!announcer_) {
    announcer_ = new TAnnouncer(this);
    announcer_->show();
  }
  announcer_->Announce(text);
}

void THelpViewer::MoveCaretToAnchor(const QString &name) {
  for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      if (!fragment.fragment().charFormat().anchorNames().contains(name)) {
        continue;
      }
      QTextCursor caret(block);
      {
        const QSignalBlocker quiet(browser_);
        browser_->setTextCursor(caret);
      }
      browser_->ensureCursorVisible();
      caret_block_ = block.blockNumber();
      // The screen reader does not read the line the caret jumped to: the viewer says it.
      const int level = block.blockFormat().headingLevel();
      Announce(level > 0 ? QStringLiteral("%1, заголовок").arg(block.text()) : block.text());
      return;
    }
  }
}

void THelpViewer::SayWhichLinkIsSelected() {
  const QTextCursor caret = browser_->textCursor();
  if (!caret.hasSelection()) {
    return;
  }
  // Tab selects a link's text: the character before the selection's end is in the link.
  QTextCursor end(browser_->document());
  end.setPosition(caret.selectionEnd());
  if (end.charFormat().isAnchor()) {
    Announce(QStringLiteral("%1, ссылка").arg(caret.selectedText().trimmed()));
  }
}

void THelpViewer::SayWhichHeadingIsReached() {
  const QTextCursor caret = browser_->textCursor();
  const QTextBlock block = caret.block();
  if (caret.hasSelection() || block.blockNumber() == caret_block_) {
    return;
  }
  caret_block_ = block.blockNumber();
  // The screen reader reads the line; its role is what it cannot know.
  if (block.blockFormat().headingLevel() > 0) {
    Announce(QStringLiteral("заголовок"));
  }
}

void THelpViewer::ShowFile(const QString &path) {
  const THelpFileContents contents = ReadHelpFile(path);
  switch (contents.status) {
    case THelpFileContents::kRead: {
      const QString html = DecodeHelpHtml(contents.data);
      const QString refused = WhyHelpPageIsRefused(ShapeOfHelpPage(html));
      if (!refused.isEmpty()) {
        ShowHtml(UnavailablePage(
            QStringLiteral("<p>%1</p><p>%2</p>").arg(refused.toHtmlEscaped(), Path(path))));
        return;
      }
      static_cast<THelpBrowser *>(browser_)->SetBaseDirectory(QFileInfo(path).absolutePath());
      ShowHtml(html);
      return;
    }
    case THelpFileContents::kNotRegular:
      ShowMissing({path});
      return;
    case THelpFileContents::kTooLarge:
      ShowHtml(UnavailablePage(
          QStringLiteral("<p>Файл справки слишком велик: больше %1 МиБ. Программа не стала его "
                         "читать:</p><p>%2</p>")
              .arg(kMaxHelpFileSize / (1024 * 1024))
              .arg(Path(path))));
      return;
    case THelpFileContents::kUnreadable:
      ShowHtml(UnavailablePage(
          QStringLiteral("<p>Не удалось открыть файл справки:</p><p>%1</p>").arg(Path(path))));
      return;
  }
}

void THelpViewer::ShowMissing(const QStringList &places) {
  QString list;
  for (const QString &place : places) {
    list += QStringLiteral("<li>%1 — %2</li>").arg(Path(place), WhatIsThere(place));
  }
  ShowHtml(UnavailablePage(
      QStringLiteral(
          "<p>Не удалось открыть файл справки. Программа искала его здесь:</p><ul>%1</ul>")
          .arg(list)));
}

void THelpViewer::ShowHtml(const QString &html) {
  {
    // A new page says nothing of its first line: the screen reader reads it with the window.
    const QSignalBlocker quiet(browser_);
    browser_->setHtml(html);
    browser_->moveCursor(QTextCursor::Start);
  }
  link_colour_ = QGuiApplication::palette().color(QPalette::Link);  // as Qt gave them
  ColourLinks();
  caret_block_ = browser_->textCursor().blockNumber();
  // The page's own title, as a browser shows it; a page without one is just "help".
  const QString title = browser_->documentTitle();
  setWindowTitle(title.isEmpty() ? QStringLiteral("Справка") : title);
  const bool opening = !isVisible();
  show();
  if (opening) {
    // Once shown: only then is the frame known at the screen's density of now.
    placement_->Place();
  }
  raise();
  activateWindow();
}
