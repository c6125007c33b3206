#include "ui/toolkit/qt_translation.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kasuberu {
namespace {

bool Install(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

void UseJapaneseSystemDates()
{
    const QByteArray all = qgetenv("LC_ALL");
    if (!all.isEmpty()) {
        // What LC_ALL gave every other category, LANG now gives.
        qputenv("LANG", all);
        qunsetenv("LC_ALL");
    }
    for (const char* category : {"LC_TIME", "LC_NUMERIC"}) {
        qputenv(category, QByteArrayLiteral("ja_JP.UTF-8"));
    }
}

bool InstallQtJapanese()
{
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    const bool qt =
        Install(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Installed last, so asked first: only for the texts that Qt's own leaves in English.
    Install(QStringLiteral("kasuberu_qt_ja"), QStringLiteral(":/kasuberu/translations"));
    return qt;
}

} // namespace kasuberu
