#pragma once
// The program's name as the windows and message boxes show it.

#include "version/version.h"

#include <QString>

namespace kasuberu {

// Window caption and application title: no space before the version.
inline QString WindowTitle()
{
    return QStringLiteral(u"カスベルVer." KASUBERU_VERSION);
}

// Title of the program's message boxes: one space before the version.
inline QString MessageTitle()
{
    return QStringLiteral(u"カスベル Ver." KASUBERU_VERSION);
}

} // namespace kasuberu
