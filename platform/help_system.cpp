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

QString THelpSystem::HelpFilePath() const {
  QStringList candidates;
  for (const QString &directory : directories_) {
    candidates << QDir::cleanPath(QDir(directory).filePath(help_file_));
  }
  for (const QString &candidate : candidates) {
    if (QFileInfo(candidate).isFile()) {
      return candidate;
    }
  }
  // Named in full even when missing, so that the viewer can say where it looked.
  return candidates.value(0, QDir(QCoreApplication::applicationDirPath()).filePath(help_file_));
}

bool THelpSystem::HelpCommand(unsigned command, quintptr) {
  if (command != HELP_CONTENTS) {
    return false;
  }
  // Made on first use: the program's start does not pay for it.
  if (!viewer_) {
    viewer_ = new THelpViewer(owner_);
  }
  viewer_->ShowFile(HelpFilePath());
  return true;
}
