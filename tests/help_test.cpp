#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include "help_page_shape.h"
#include "window_fixture.h"

namespace {

class HelpTest : public WindowTest {
 protected:
  void OpenHelp() { QTest::mouseClick(form->BitBtn4, Qt::LeftButton); }
  // Opens the real help and waits for it to have the keyboard, as a reader who opened it by
  // keyboard has it. The viewer is a window of the main window's own, which counts as active
  // with it: the wait is for the viewer itself.
  THelpViewer *OpenHelpToRead() {
    form->Help().SetSearchDirectories({QStringLiteral(AYURTEST_HELP_DIR)});
    OpenHelp();
    THelpViewer *viewer = form->Help().Viewer();
    if (viewer) {
      viewer->activateWindow();
      EXPECT_TRUE(QTest::qWaitFor(
          [viewer] { return QGuiApplication::focusWindow() == viewer->windowHandle(); }));
    }
    return viewer;
  }
  QString HelpText() const { return form->Help().Viewer()->Browser()->toPlainText(); }
};

TEST_F(HelpTest, OpensTheContentsPageWithoutBlockingTheWindow) {
  form->Help().SetSearchDirectories({QStringLiteral(AYURTEST_HELP_DIR)});
  OpenHelp();
  THelpViewer *viewer = form->Help().Viewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_FALSE(viewer->isModal());
  EXPECT_TRUE(HelpText().startsWith(QStringLiteral("Аюрведический тест")));
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Аюрведический тест — справка"));
  EXPECT_TRUE(HelpText().contains(QStringLiteral("от 0 до 256")));
  EXPECT_EQ(viewer->Browser()->textCursor().position(), 0);

  // The links at the top lead to the sections below.
  viewer->Browser()->setSource(QUrl(QStringLiteral("#result")));
  QApplication::processEvents();
  EXPECT_GT(viewer->Browser()->verticalScrollBar()->value(), 0);

  // The main window carries on while help is open.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  Answer(2);
  EXPECT_EQ(form->Run().CurrentIndex(), 2);

  // Asking again reuses the one viewer.
  OpenHelp();
  EXPECT_EQ(form->Help().Viewer(), viewer);
}

// A reader who opened the help by keyboard closes it by keyboard and is back where they were.
class HelpClosingTest : public HelpTest, public testing::WithParamInterface<QKeyCombination> {};

TEST_P(HelpClosingTest, KeyClosesTheHelpAndTheWindowHasItsFocusBack) {
  form->Help().SetSearchDirectories({QStringLiteral(AYURTEST_HELP_DIR)});
  OpenHelp();
  QWidget *focused = form->focusWidget();
  ASSERT_NE(focused, nullptr);
  THelpViewer *viewer = form->Help().Viewer();
  ASSERT_NE(viewer, nullptr);
  // The viewer is a window of the main window's own, which counts as active with it: wait for
  // the viewer itself to have the keyboard.
  viewer->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor(
      [viewer] { return QGuiApplication::focusWindow() == viewer->windowHandle(); }));

  QTest::keyClick(viewer->Browser(), GetParam().key(), GetParam().keyboardModifiers());
  EXPECT_FALSE(viewer->isVisible());
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  EXPECT_EQ(QApplication::focusWidget(), focused);
}

INSTANTIATE_TEST_SUITE_P(Keys, HelpClosingTest,
                         testing::Values(QKeyCombination(Qt::Key_Escape),
                                         QKeyCombination(Qt::ControlModifier, Qt::Key_W)),
                         [](const auto &info) {
                           return std::string(info.param.key() == Qt::Key_Escape ? "escape"
                                                                                 : "controlW");
                         });

// With a Russian layout alone, Ctrl and the key that bears W types Ctrl+Ц, which Qt's Ctrl+W
// does not match; the help closes all the same. On X11 and Wayland the key's code is 17 + 8,
// on Windows 17.
TEST_F(HelpTest, ControlAndTheKeyOfWClosesTheHelpWithoutALatinGroup) {
  THelpViewer *viewer = OpenHelpToRead();
  ASSERT_NE(viewer, nullptr);
#ifdef Q_OS_WIN
  const quint32 keyOfW = 17;
#else
  const quint32 keyOfW = 25;
#endif
  QKeyEvent press(QEvent::KeyPress, Qt::Key(0x0426), Qt::ControlModifier, keyOfW, 0, 0,
                  QStringLiteral("\x17"));
  QApplication::sendEvent(viewer->Browser(), &press);
  EXPECT_FALSE(viewer->isVisible());
}

// Reading the help by keyboard, as with a screen reader: the caret moves line by line, Tab
// selects the links in turn, Enter follows one and the caret goes to its heading. What a
// screen reader cannot learn from the plain text, that a line is a heading or a selection a
// link, the viewer says.
struct HelpReadingCase {
  const char *name;
  QList<Qt::Key> keys;
  QString caretLine;  // the text of the line the caret is in afterwards
  QString said;       // what the viewer said last ("" for nothing)
};

const HelpReadingCase kHelpReadingCases[] = {
    {"downToTheLinks",
     {Qt::Key_Down},
     QStringLiteral(
         "О тесте · Как отвечать · Пять оценок · Три блока · Кнопки и клавиатура · Итог"),
     QString()},
    {"downToAHeading",
     {Qt::Key_Down, Qt::Key_Down},
     QStringLiteral("О тесте"),
     QStringLiteral("заголовок")},
    {"downPastAHeading",
     {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
     QString(),
     QStringLiteral("заголовок")},
    {"tabToTheFirstLink", {Qt::Key_Tab}, QString(), QStringLiteral("О тесте, ссылка")},
    {"tabToTheSecondLink",
     {Qt::Key_Tab, Qt::Key_Tab},
     QString(),
     QStringLiteral("Как отвечать, ссылка")},
    {"enterFollowsTheLink",
     {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return},
     QStringLiteral("Как отвечать"),
     QStringLiteral("Как отвечать, заголовок")},
    {"downReadsOnFromTheTarget",
     {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Down},
     QString(),
     QStringLiteral("Как отвечать, заголовок")},
};

class HelpReadingTest : public HelpTest, public testing::WithParamInterface<HelpReadingCase> {};

TEST_P(HelpReadingTest, KeysMoveTheCaretAndTheViewerNamesLinksAndHeadings) {
  THelpViewer *viewer = OpenHelpToRead();
  ASSERT_NE(viewer, nullptr);
  QTextBrowser *browser = viewer->Browser();
  EXPECT_TRUE(browser->hasFocus());
  // Opening says nothing beyond the window: the screen reader reads the first line with it.
  EXPECT_EQ(viewer->Announced().toStdString(), "");
  EXPECT_EQ(browser->textCursor().block().text().trimmed().toStdString(), "Аюрведический тест");
  for (Qt::Key key : GetParam().keys) {
    QTest::keyClick(browser, key);
    QCoreApplication::processEvents();  // a followed link moves the caret once it returns
  }
  const QTextCursor caret = browser->textCursor();
  if (!GetParam().caretLine.isEmpty()) {
    EXPECT_EQ(caret.block().text().trimmed().toStdString(), GetParam().caretLine.toStdString());
  }
  EXPECT_EQ(viewer->Announced().toStdString(), GetParam().said.toStdString());
  // The caret is a real one, in view.
  EXPECT_TRUE(browser->cursorRect().intersects(browser->viewport()->rect()));
}

INSTANTIATE_TEST_SUITE_P(Keys, HelpReadingTest, testing::ValuesIn(kHelpReadingCases),
                         [](const auto &info) { return std::string(info.param.name); });

// What the viewer said goes with it: opened again, it is heard from its title, not from a
// link or heading that was announced before it closed.
TEST_F(HelpTest, ReopenedHelpRepeatsNothingSaidBefore) {
  THelpViewer *viewer = OpenHelpToRead();
  ASSERT_NE(viewer, nullptr);
  QTest::keyClick(viewer->Browser(), Qt::Key_Tab);
  ASSERT_EQ(viewer->Announced(), QStringLiteral("О тесте, ссылка"));
  QTest::keyClick(viewer->Browser(), Qt::Key_Escape);
  ASSERT_FALSE(viewer->isVisible());
  QCoreApplication::processEvents();

  OpenHelp();
  ASSERT_TRUE(viewer->isVisible());
  EXPECT_EQ(viewer->Announced(), QString());
  for (const TAnnouncer *announcer : viewer->findChildren<TAnnouncer *>()) {
    EXPECT_FALSE(announcer->isVisible() && !announcer->Text().isEmpty())
        << "shown again with: " << announcer->Text().toStdString();
  }
}

// Read line by line, as a screen reader does, each rating is one line with its meaning, and the
// meaning is quoted as the window's option shows it.
TEST_F(HelpTest, EachRatingIsReadAsOneLineWithItsMeaning) {
  THelpViewer *viewer = OpenHelpToRead();
  ASSERT_NE(viewer, nullptr);
  QTextBrowser *browser = viewer->Browser();
  QStringList lines;
  for (int previous = -1; browser->textCursor().position() != previous;) {
    previous = browser->textCursor().position();
    lines << browser->textCursor().block().text().trimmed();
    QTest::keyClick(browser, Qt::Key_Down);
  }
  for (const std::string_view option : AnswerScale()) {
    // "2 балла   - Эта характеристика…" is read as "2 балла — эта характеристика…".
    const QString text = QString::fromUtf8(option.data(), static_cast<qsizetype>(option.size()));
    const qsizetype dash = text.indexOf(QStringLiteral(" - "));
    ASSERT_GT(dash, 0);
    QString meaning = text.mid(dash + 3).trimmed();
    meaning[0] = meaning[0].toLower();
    const QString line = text.left(dash).trimmed() + QStringLiteral(" — ") + meaning;
    EXPECT_TRUE(std::any_of(lines.cbegin(), lines.cend(), [&line](const QString &read) {
      return read.startsWith(line);
    })) << line.toStdString();
  }
}

TEST_F(HelpTest, MissingFileIsReportedInTheViewer) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  form->Help().SetSearchDirectories({empty.path()});
  OpenHelp();
  ASSERT_NE(form->Help().Viewer(), nullptr);
  EXPECT_TRUE(form->Help().Viewer()->isVisible());
  EXPECT_TRUE(HelpText().contains(QStringLiteral("Не удалось открыть файл справки")));
  EXPECT_EQ(form->Help().Viewer()->windowTitle(), QStringLiteral("Справка"));
  EXPECT_TRUE(HelpText().contains(QDir(empty.path()).filePath(QStringLiteral("Zarmi.hlp"))));
  EXPECT_TRUE(form->isVisible());
}

TEST_F(HelpTest, IsNeverTakenFromTheCurrentDirectory) {
  QTemporaryDir current;
  ASSERT_TRUE(current.isValid());
  QFile planted(QDir(current.path()).filePath(QStringLiteral("Zarmi.hlp")));
  ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
  planted.write("<p>planted</p>");
  planted.close();
  const QString previous = QDir::currentPath();
  QDir::setCurrent(current.path());
  const QStringList places = form->Help().Candidates();
  const QString found = form->Help().FindHelpFile();
  QDir::setCurrent(previous);
  ASSERT_FALSE(places.isEmpty());
  for (const QString &place : places) {
    EXPECT_TRUE(QFileInfo(place).isAbsolute()) << place.toStdString();
    EXPECT_NE(QFileInfo(place).absolutePath(), QFileInfo(current.path()).absoluteFilePath());
  }
  EXPECT_NE(QFileInfo(found).absolutePath(), QFileInfo(current.path()).absoluteFilePath());
}

TEST_F(HelpTest, UnknownCommandOpensNothing) {
  EXPECT_FALSE(form->Help().HelpCommand(HELP_CONTENTS + 1, 0));
  EXPECT_EQ(form->Help().Viewer(), nullptr);
  EXPECT_TRUE(form->Help().HelpCommand(HELP_CONTENTS, 0));
  EXPECT_NE(form->Help().Viewer(), nullptr);
}

TEST_F(HelpTest, ClosingTheMainWindowEndsTheProgramWithHelpOpen) {
  OpenHelp();
  ASSERT_TRUE(form->Help().Viewer()->isVisible());
  // The application ends its loop on its own when the main window closes; the guard only
  // stops a loop that failed to end.
  QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
  QTimer::singleShot(0, form.get(), &QWidget::close);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
  guard.start(3000);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_EQ(lastWindowClosed.count(), 1);
}

// Ends the whole test program if a step does not come back: a help file that blocks would
// otherwise hang the suite instead of failing it.
class Watchdog {
 public:
  Watchdog(std::string what, std::chrono::seconds limit)
      : thread_([this, what = std::move(what), limit] {
          std::unique_lock lock(mutex_);
          if (!done_cv_.wait_for(lock, limit, [this] { return done_; })) {
            std::fprintf(stderr, "FAIL: %s did not come back within %lld s\n", what.c_str(),
                         static_cast<long long>(limit.count()));
            std::abort();
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    done_cv_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_cv_;
  bool done_ = false;
  std::thread thread_;
};

// Two search places: `first` is looked at before `second`.
struct HelpPlaces {
  QString first;
  QString second;
  QString FirstFile() const { return QDir(first).filePath(QStringLiteral("Zarmi.hlp")); }
  QString SecondFile() const { return QDir(second).filePath(QStringLiteral("Zarmi.hlp")); }
};

void WriteFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

void Link(const QString &target, const QString &link) {
  ASSERT_TRUE(QFile::link(target, link)) << link.toStdString();
}

void Fifo(const QString &path) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
}

QByteArray InWindows1251(const QString &text) {
  QStringEncoder encoder("windows-1251");
  EXPECT_TRUE(encoder.isValid()) << "this Qt cannot encode windows-1251";
  QByteArray bytes = encoder.encode(text);
  EXPECT_FALSE(encoder.hasError());
  return bytes;
}

// `depth` tables, each in the only cell of the one around it, with `text` in the innermost.
QByteArray NestedTables(int depth, const QByteArray &text) {
  return QByteArray("<table><tr><td>").repeated(depth) + text +
         QByteArray("</td></tr></table>").repeated(depth);
}

const QString kCyrillicPage = QStringLiteral(
    "<title>Проверка справки</title></head><body><p>Вата, Питта и Капха</p></body></html>");

struct HelpFileCase {
  const char *name;
  std::function<void(const HelpPlaces &)> plant;
  // Given straight to the viewer, as if the file had been swapped after the lookup.
  bool straightToViewer;
  QString title;
  // Each must be in the viewer's text; "%1" and "%2" stand for the two places' file paths.
  QStringList shows;
};

void PrintTo(const HelpFileCase &c, std::ostream *out) {
  *out << c.name;
}

const QString kUnavailable = QStringLiteral("Не удалось открыть файл справки");
const QString kHelpTitle = QStringLiteral("Справка");
const QString kNotARegularFile = QStringLiteral("%1 — это не обычный файл, а канал или устройство");

const HelpFileCase kHelpFileCases[] = {
    {"RegularFile",
     [](const HelpPlaces &p) {
       WriteFile(p.FirstFile(), ("<html><head><meta charset=\"utf-8\">" + kCyrillicPage).toUtf8());
     },
     false,
     QStringLiteral("Проверка справки"),
     {QStringLiteral("Вата, Питта и Капха")}},
    {"Directory",
     [](const HelpPlaces &p) { ASSERT_TRUE(QDir().mkdir(p.FirstFile())); },
     false,
     kHelpTitle,
     {kUnavailable, QStringLiteral("%1 — это папка, а не файл"),
      QStringLiteral("%2 — такого файла нет")}},
    {"Fifo",
     [](const HelpPlaces &p) { Fifo(p.FirstFile()); },
     false,
     kHelpTitle,
     {kUnavailable, kNotARegularFile}},
    {"LinkToDevZero",
     [](const HelpPlaces &p) { Link(QStringLiteral("/dev/zero"), p.FirstFile()); },
     false,
     kHelpTitle,
     {kUnavailable, kNotARegularFile}},
    {"LinkToDevNull",
     [](const HelpPlaces &p) { Link(QStringLiteral("/dev/null"), p.FirstFile()); },
     false,
     kHelpTitle,
     {kUnavailable, kNotARegularFile}},
    {"BrokenLink",
     [](const HelpPlaces &p) {
       Link(QDir(p.first).filePath(QStringLiteral("gone")), p.FirstFile());
     },
     false,
     kHelpTitle,
     {kUnavailable, QStringLiteral("%1 — ссылка, которая никуда не ведёт")}},
    {"NothingAnywhere",
     [](const HelpPlaces &) {},
     false,
     kHelpTitle,
     {kUnavailable, QStringLiteral("%1 — такого файла нет"),
      QStringLiteral("%2 — такого файла нет")}},
    // Each place is checked in turn: a pipe first does not hide the real file after it.
    {"FifoFirstRealFileSecond",
     [](const HelpPlaces &p) {
       Fifo(p.FirstFile());
       WriteFile(p.SecondFile(), ("<html><head>" + kCyrillicPage).toUtf8());
     },
     false,
     QStringLiteral("Проверка справки"),
     {QStringLiteral("Вата, Питта и Капха")}},
    {"FifoGivenToTheViewer",
     [](const HelpPlaces &p) { Fifo(p.FirstFile()); },
     true,
     kHelpTitle,
     {kUnavailable, kNotARegularFile}},
    {"DevZeroGivenToTheViewer",
     [](const HelpPlaces &p) { Link(QStringLiteral("/dev/zero"), p.FirstFile()); },
     true,
     kHelpTitle,
     {kUnavailable, kNotARegularFile}},
    {"OneByteOverTheLimit",
     [](const HelpPlaces &p) { WriteFile(p.FirstFile(), QByteArray(kMaxHelpFileSize + 1, ' ')); },
     false,
     kHelpTitle,
     {QStringLiteral("Файл справки слишком велик: больше 4 МиБ"), QStringLiteral("%1")}},
    {"ExactlyAtTheLimit",
     [](const HelpPlaces &p) {
       QByteArray page = ("<html><head>" + kCyrillicPage).toUtf8();
       page.append(QByteArray(kMaxHelpFileSize - page.size(), '\n'));
       WriteFile(p.FirstFile(), page);
     },
     false,
     QStringLiteral("Проверка справки"),
     {QStringLiteral("Вата, Питта и Капха")}},
    {"Windows1251InMetaCharset",
     [](const HelpPlaces &p) {
       WriteFile(p.FirstFile(),
                 InWindows1251("<html><head><meta charset=\"windows-1251\">" + kCyrillicPage));
     },
     false,
     QStringLiteral("Проверка справки"),
     {QStringLiteral("Вата, Питта и Капха")}},
    {"Windows1251InHttpEquiv",
     [](const HelpPlaces &p) {
       WriteFile(p.FirstFile(), InWindows1251("<html><head><meta http-equiv=\"Content-Type\" "
                                              "content=\"text/html; charset=windows-1251\">" +
                                              kCyrillicPage));
     },
     false,
     QStringLiteral("Проверка справки"),
     {QStringLiteral("Вата, Питта и Капха")}},
    {"NoDeclarationIsUtf8",
     [](const HelpPlaces &p) {
       WriteFile(p.FirstFile(), ("<html><head>" + kCyrillicPage).toUtf8());
     },
     false,
     QStringLiteral("Проверка справки"),
     {QStringLiteral("Вата, Питта и Капха")}},
    // Qt lays out nested tables in time that grows fourfold every two levels: a page too
    // intricate is refused in one line, at once, and the window keeps answering.
    {"TablesNestedFiftyDeep",
     [](const HelpPlaces &p) { WriteFile(p.FirstFile(), NestedTables(50, "x")); },
     false,
     kHelpTitle,
     {QStringLiteral("Файл справки устроен слишком сложно: таблицы в нём вложены друг в друга "
                     "глубже 6 уровней (здесь уровней 50)."),
      QStringLiteral("%1")}},
    {"TablesNestedTwoThousandDeep",
     [](const HelpPlaces &p) { WriteFile(p.FirstFile(), NestedTables(2000, "x")); },
     false,
     kHelpTitle,
     {QStringLiteral("(здесь уровней 2000).")}},
    {"TablesNestedToTheLimit",
     [](const HelpPlaces &p) {
       WriteFile(
           p.FirstFile(),
           "<html><head><meta charset=\"utf-8\"><title>Проверка справки</title></head><body>" +
               NestedTables(kMaxHelpTableNesting, "Вата, Питта и Капха") + "</body></html>");
     },
     false,
     QStringLiteral("Проверка справки"),
     {QStringLiteral("Вата, Питта и Капха")}},
    {"TooManyTags",
     [](const HelpPlaces &p) {
       QByteArray page;
       for (int i = 0; i <= kMaxHelpTags; ++i) {
         page += "<b>";
       }
       WriteFile(p.FirstFile(), page + "x");
     },
     false,
     kHelpTitle,
     {QStringLiteral("Файл справки устроен слишком сложно: тегов в нём больше 5000 (здесь "
                     "тегов 5001).")}},
    {"EmptyFile",
     [](const HelpPlaces &p) { WriteFile(p.FirstFile(), QByteArray()); },
     false,
     kHelpTitle,
     {QStringLiteral("Файл справки пуст: в нём нет текста."), QStringLiteral("%1")}},
    {"OnlyATitle",
     [](const HelpPlaces &p) {
       WriteFile(p.FirstFile(), "<html><head><title>Справка</title></head><body> \n</body></html>");
     },
     false,
     kHelpTitle,
     {QStringLiteral("Файл справки пуст: в нём нет текста.")}},
    {"UnknownDeclarationIsUtf8",
     [](const HelpPlaces &p) {
       WriteFile(p.FirstFile(),
                 ("<html><head><meta charset=\"no-such-charset\">" + kCyrillicPage).toUtf8());
     },
     false,
     QStringLiteral("Проверка справки"),
     {QStringLiteral("Вата, Питта и Капха")}},
};

class HelpFileTest : public HelpTest, public testing::WithParamInterface<HelpFileCase> {};

TEST_P(HelpFileTest, ViewerShowsWhatIsThereAndTheWindowKeepsAnswering) {
  const HelpFileCase &c = GetParam();
  QTemporaryDir first;
  QTemporaryDir second;
  ASSERT_TRUE(first.isValid() && second.isValid());
  const HelpPlaces places{first.path(), second.path()};
  c.plant(places);
  if (HasFatalFailure()) {
    return;
  }
  form->Help().SetSearchDirectories({places.first, places.second});

  QElapsedTimer clock;
  clock.start();
  THelpViewer *viewer = nullptr;
  {
    Watchdog watchdog(std::string("opening help for case ") + c.name, std::chrono::seconds(10));
    if (c.straightToViewer) {
      viewer = new THelpViewer(form.get());
      viewer->ShowFile(places.FirstFile());
    } else {
      OpenHelp();
      viewer = form->Help().Viewer();
    }
  }
  // Opening is over in well under a second on a plain build; the bound is there for a help file
  // that keeps the viewer busy for long (nested tables spun for minutes), with room for a
  // sanitizer build on a busy machine, where a file at the size limit takes 1.5 s.
  EXPECT_LT(clock.elapsed(), 5000) << "opening help took " << clock.elapsed() << " ms";
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_EQ(viewer->windowTitle(), c.title);
  const QString text = viewer->Browser()->toPlainText();
  for (const QString &expected : c.shows) {
    const QString filled = QString(expected)
                               .replace(QStringLiteral("%1"), places.FirstFile())
                               .replace(QStringLiteral("%2"), places.SecondFile());
    EXPECT_TRUE(text.contains(filled))
        << "missing: " << filled.toStdString() << "\nviewer says: " << text.toStdString();
  }

  // A click that arrives through the event loop after the viewer has opened is answered.
  bool clicked = false;
  QTimer::singleShot(0, form.get(), [&] {
    Choose(3);
    clicked = true;
  });
  QTRY_VERIFY_WITH_TIMEOUT(clicked, 1000);
  EXPECT_EQ(form->RadioGroup1->ItemIndex(), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpFileTest, testing::ValuesIn(kHelpFileCases),
                         [](const testing::TestParamInfo<HelpFileCase> &info) {
                           return std::string(info.param.name);
                         });

// Pictures a page refers to come from the help file's own folder, read the same guarded way:
// a pipe among them does not block, and the current directory is never looked at.
TEST_F(HelpTest, PicturesComeOnlyFromTheHelpFolderThroughTheSameGuard) {
  QTemporaryDir help;
  QTemporaryDir current;
  ASSERT_TRUE(help.isValid() && current.isValid());
  WriteFile(help.filePath(QStringLiteral("Zarmi.hlp")),
            "<html><head><title>Pictures</title></head><body><img src=\"real.png\">"
            "<img src=\"pipe.png\"><img src=\"elsewhere.png\"></body></html>");
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(help.filePath(QStringLiteral("real.png"))));
  ASSERT_TRUE(picture.save(current.filePath(QStringLiteral("elsewhere.png"))));
  // The pipe is in both places: neither the guard nor a fallback to the current directory may
  // open it.
  for (const QTemporaryDir *dir : {&help, &current}) {
    Fifo(dir->filePath(QStringLiteral("pipe.png")));
  }
  ASSERT_FALSE(HasFatalFailure());
  form->Help().SetSearchDirectories({help.path()});

  const QString previous = QDir::currentPath();
  QDir::setCurrent(current.path());
  QVariant real;
  QVariant pipe;
  QVariant elsewhere;
  {
    Watchdog watchdog("loading the help page's pictures", std::chrono::seconds(10));
    OpenHelp();
    QTextDocument *document = form->Help().Viewer()->Browser()->document();
    real = document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("real.png")));
    pipe = document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("pipe.png")));
    elsewhere =
        document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("elsewhere.png")));
  }
  QDir::setCurrent(previous);
  // Both planted pictures are red; whatever stands in for a refused one is not.
  const auto shows_red = [](const QVariant &resource) {
    const QImage image = resource.metaType() == QMetaType::fromType<QByteArray>()
                             ? QImage::fromData(resource.toByteArray())
                             : qvariant_cast<QImage>(resource);
    return !image.isNull() && image.pixelColor(0, 0) == QColor(Qt::red);
  };
  EXPECT_TRUE(shows_red(real));
  EXPECT_FALSE(shows_red(pipe));
  EXPECT_FALSE(shows_red(elsewhere));
}

TEST(HelpFileReading, KeepsEveryByteOfAFileUpToTheLimit) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("page.html"));
  QByteArray bytes(10000, '\0');
  for (int i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<char>(i * 7);
  }
  WriteFile(path, bytes);
  const THelpFileContents read = ReadHelpFile(path, 10000);
  EXPECT_EQ(read.status, THelpFileContents::kRead);
  EXPECT_EQ(read.data, bytes);
  EXPECT_EQ(ReadHelpFile(path, 9999).status, THelpFileContents::kTooLarge);
  EXPECT_EQ(ReadHelpFile(dir.filePath(QStringLiteral("none")), 10000).status,
            THelpFileContents::kNotRegular);
}

// A regular file whose size says 0 but which holds more, as a file still growing would: the
// bound holds on what is read, not on what stat() says.
TEST(HelpFileReading, BoundHoldsWhateverSizeTheFileClaims) {
  const QString claimsNothing = QStringLiteral("/proc/self/status");
  ASSERT_TRUE(QFileInfo(claimsNothing).isFile());
  ASSERT_EQ(QFileInfo(claimsNothing).size(), 0);
  const THelpFileContents whole = ReadHelpFile(claimsNothing, 1 << 20);
  EXPECT_EQ(whole.status, THelpFileContents::kRead);
  EXPECT_TRUE(whole.data.startsWith("Name:"));
  const THelpFileContents bounded = ReadHelpFile(claimsNothing, 16);
  EXPECT_EQ(bounded.status, THelpFileContents::kTooLarge);
  EXPECT_TRUE(bounded.data.isEmpty());
}

}  // namespace
