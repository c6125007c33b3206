/*
 * Keeps one path for the whole process, empty until it is set.
 */
#include "ui/toolkit/help_file.h"

namespace kasuberu {
namespace {

QString& HelpFile()
{
    static QString path;
    return path;
}

} // namespace

void SetApplicationHelpFile(const QString& path)
{
    HelpFile() = path;
}

QString ApplicationHelpFile()
{
    return HelpFile();
}

} // namespace kasuberu
