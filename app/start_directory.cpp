#include "app/start_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kasuberu {

QString StartDirectoryOf(const QString& path)
{
    qsizetype end = path.size();
    while (end > 0 && (path[end - 1] == QLatin1Char('/') || path[end - 1] == QLatin1Char('\\'))) {
        --end;
    }
    return path.left(end);
}

QString StartDirectory()
{
    return StartDirectoryOf(QDir::toNativeSeparators(QDir::currentPath()));
}

QString HelpFilePath(const QString& startDirectory)
{
    return startDirectory + QDir::separator() + QStringLiteral("kasuberu.hlp");
}

QString InstalledHelpFilePath()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(KASUBERU_INSTALLED_HELP));
}

QString ChooseHelpFile(const QString& startDirectory, const QString& installedHelpFile)
{
    const QString inStartDirectory = HelpFilePath(startDirectory);
    if (!QFileInfo::exists(inStartDirectory) && QFileInfo::exists(installedHelpFile)) {
        return QDir::toNativeSeparators(QDir::cleanPath(installedHelpFile));
    }
    return inStartDirectory;
}

} // namespace kasuberu
