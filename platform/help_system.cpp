#include "help_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

THelpSystem::THelpSystem(QWidget *owner, QString helpFile)
    : QObject(owner), owner_(owner), help_file_(std::move(helpFile)) {
  const QString programDir = QCoreApplication::applicationDirPath();
  directories_ = {
      programDir,
      QDir(programDir).filePath(QStringLiteral("../share/") + QCoreApplication::applicationName())};
}

QStringList THelpSystem::Candidates() const {
  QStringList candidates;
  for (const QString &directory : directories_) {
    // Absolute even for a relative directory, so that the viewer can say where it looked.
    candidates << QDir::cleanPath(QDir(directory).absoluteFilePath(help_file_));
  }
  return candidates;
}

QString THelpSystem::FindHelpFile() const {
  for (const QString &candidate : Candidates()) {
    // stat() only: it never opens the file, so a pipe or device here cannot block or flood.
    if (QFileInfo(candidate).isFile()) {
      return candidate;
    }
  }
  return {};
}

bool THelpSystem::HelpCommand(unsigned command, quintptr) {
  if (command != HELP_CONTENTS) {
    return false;
  }
  // Made on first use: the program's start does not pay for it.
  if (!viewer_) {
    viewer_ = new THelpViewer(owner_);
  }
  const QString found = FindHelpFile();
  if (found.isEmpty()) {
    viewer_->ShowMissing(Candidates());
  } else {
    viewer_->ShowFile(found);
  }
  return true;
}
