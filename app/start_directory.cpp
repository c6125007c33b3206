#include "app/start_directory.h"

#include <QDir>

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

} // namespace kasuberu
