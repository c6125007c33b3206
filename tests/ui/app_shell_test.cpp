// Start-up pieces: the start directory with the help file path.

#include "app/start_directory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kasuberu;

class AppShellTest : public QObject
{
    Q_OBJECT

private slots:
    void helpFilePathHasOneSeparator_data();
    void helpFilePathHasOneSeparator();
    void startDirectoryIsTheCurrentDirectory();
    void installedHelpFileOnlyWhenTheStartDirectoryHasNone();
};

void AppShellTest::helpFilePathHasOneSeparator_data()
{
    QTest::addColumn<QString>("currentPath");
    QTest::addColumn<QString>("startDirectory");
    QTest::newRow("POSIX root") << "/"
                                << "";
    QTest::newRow("POSIX folder") << "/home/user/lottery"
                                  << "/home/user/lottery";
    QTest::newRow("trailing slash") << "/home/user/lottery/"
                                    << "/home/user/lottery";
    QTest::newRow("drive root") << "C:\\"
                                << "C:";
    QTest::newRow("drive folder") << "C:\\Data\\Lottery"
                                  << "C:\\Data\\Lottery";
}

void AppShellTest::helpFilePathHasOneSeparator()
{
    QFETCH(QString, currentPath);
    QFETCH(QString, startDirectory);
    QCOMPARE(StartDirectoryOf(currentPath), startDirectory);
    QCOMPARE(HelpFilePath(startDirectory),
             startDirectory + QDir::separator() + QStringLiteral("kasuberu.hlp"));
}

void AppShellTest::startDirectoryIsTheCurrentDirectory()
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const QString help = HelpFilePath(StartDirectory());
    QDir::setCurrent(before);
    QCOMPARE(QFileInfo(help).absolutePath(), QFileInfo(dir.path()).canonicalFilePath());
    QCOMPARE(QFileInfo(help).fileName(), QStringLiteral("kasuberu.hlp"));
#ifndef _WIN32
    QVERIFY(QDir::setCurrent(QStringLiteral("/")));
    QCOMPARE(HelpFilePath(StartDirectory()), QStringLiteral("/kasuberu.hlp"));
    QDir::setCurrent(before);
#endif
}

void AppShellTest::installedHelpFileOnlyWhenTheStartDirectoryHasNone()
{
    QTemporaryDir start;
    QTemporaryDir installed;
    const QString installedHelp = installed.filePath(QStringLiteral("kasuberu.hlp"));
    const QString startHelp = HelpFilePath(start.path());
    QCOMPARE(ChooseHelpFile(start.path(), installedHelp), startHelp); // neither exists
    QFile(installedHelp).open(QIODevice::WriteOnly);
    QCOMPARE(ChooseHelpFile(start.path(), installedHelp), QDir::toNativeSeparators(installedHelp));
    QFile(startHelp).open(QIODevice::WriteOnly);
    QCOMPARE(ChooseHelpFile(start.path(), installedHelp), startHelp);
}

QTEST_GUILESS_MAIN(AppShellTest)
#include "app_shell_test.moc"
