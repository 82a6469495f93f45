// The window's help system: a help file named by the window, shown on request in our own
// viewer. The file is looked for beside the program, never in the current directory.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "help_viewer.h"

// The help command that shows the file's contents page; its data is ignored.
constexpr unsigned HELP_CONTENTS = 3;

class THelpSystem : public QObject {
  Q_OBJECT

 public:
  // `helpFile` is a bare file name; `owner` is the window whose help it is.
  THelpSystem(QWidget *owner, QString helpFile);

  const QString &HelpFile() const { return help_file_; }

  // Carries out a help command; false for a command it does not know.
  bool HelpCommand(unsigned command, quintptr data);

  // Where the help file is looked for; by default the program's own directory, then the
  // shared data folder of an installed program.
  void SetSearchDirectories(QStringList directories) { directories_ = std::move(directories); }
  // Every place the file is looked for, in order, each named in full.
  QStringList Candidates() const;
  // The first candidate that is a regular file (a symbolic link counts as what it leads to);
  // empty when none is. A directory, pipe or device there counts as no file at all.
  QString FindHelpFile() const;

  // The viewer, once a command has opened it.
  THelpViewer *Viewer() const { return viewer_; }

 private:
  QWidget *owner_;
  QString help_file_;
  QStringList directories_;
  QPointer<THelpViewer> viewer_;
};
