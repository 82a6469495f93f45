#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include "window_fixture.h"

namespace {

class HelpTest : public WindowTest {
 protected:
  void OpenHelp() { QTest::mouseClick(form->BitBtn4, Qt::LeftButton); }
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
  const QString path = form->Help().HelpFilePath();
  QDir::setCurrent(previous);
  EXPECT_NE(QFileInfo(path).absolutePath(), QFileInfo(current.path()).absoluteFilePath());
  EXPECT_TRUE(QFileInfo(path).isAbsolute());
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

}  // namespace
