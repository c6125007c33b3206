/*
 * Gives the suites derived from DrawsSuite a main window over a temporary folder of three draws
 * with their catalogue, and the steps that drive its dialogs. The folder is filled once per suite,
 * while the window and the day are set anew before each test and the user's draws are deleted
 * after it. Dialog steps go through RunModal: its first callable opens the dialog, its second
 * works in it, and the dialog's result comes back, 1 for OK. The helpers for the list of draws
 * build on inDrawList. Messages pile up until MessageBox::TakeShown() fetches them.
 */
#include "main_window_draws_fixture.h"

#include "draws/user_draws.h"
#include "store/entry_tables.h"
#include "ui/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <system_error>

namespace kasuberu::test {

namespace {

// Written in another order than newest first; the 2021 draw has no known claim period.
const QByteArray kCatalogue =
    QStringLiteral(u"# file\tlottery\tyear\ttitle\tdraw\tclaim_from\tclaim_to\tnote\n"
                   u"old-2014.ban\tお年玉\t2014\t2014年の回\t2014-01-19\t2014-01-20\t2014-07-22\t\n"
                   u"new-2025.ban\tお年玉\t2025\t2025年の回\t2025-01-20\t2025-01-21\t2025-07-22\t\n"
                   u"mid-2021.ban\tお年玉\t2021\t2021年の回\t2021-01-17\t\t\t\n")
        .toUtf8();

} // namespace

// Each class takes two lines here: its name with a 1, then a group and a number. The names are
// Shift-JIS bytes, so the literal has to stay a byte array.
const QByteArray kDrawFile =
    QByteArrayLiteral("1\x93\x99,1\r\n*,123456\r\n2\x93\x99,1\r\n*,*45\r\n");
// The first two items stand in the filter with no draw loaded too; one item for each class of
// kDrawFile follows them.
const QStringList kDrawFilterItems{QStringLiteral(u"全表示"), QStringLiteral(u"当たり"),
                                   QStringLiteral(u"1等"), QStringLiteral(u"2等")};
const QString kSavePrompt = QStringLiteral(u"?データが更新されています。セーブしますか？");

CalendarDate Day(int year, int month, int day)
{
    return {year, month, day};
}

void SetToday(const CalendarDate& day)
{
    // The process environment keeps the day until the next call, so init() has to set it again
    // before each test.
    qputenv(kTodayVariable, QByteArray::fromStdString(IsoDateText(day)));
}

int ChangeDetails(QDialog* picker, const std::function<void(QDialog* details)>& steps)
{
    return RunModal(
        [&] { picker->findChild<QPushButton*>(QStringLiteral("changeButton"))->click(); }, steps);
}

// The details dialog's result is dropped, so a refused change shows in the messages and the rows
// alone.
void ChangeTitle(QDialog* picker, const QString& title)
{
    ChangeDetails(picker, [&](QDialog* details) {
        details->findChild<QLineEdit*>(QStringLiteral("titleBox"))->setText(title);
        details->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
}

namespace {

// Reads the catalogue from disk at each call, so the texts are what was written, not what a window
// holds. They come in the catalogue's order, one for each entry, with field naming the member to
// take.
QStringList UserDrawField(std::string DrawEntry::*field)
{
    UserDraws draws;
    std::string error;
    if (!LoadUserDraws(UserDrawsFolder(), draws, error)) {
        // As a list of one text the error turns up in the output of the comparison that fails on
        // it.
        return {QStringLiteral("unreadable: ") + QString::fromStdString(error)};
    }
    QStringList texts;
    for (const DrawEntry& entry : draws.catalogue.entries) {
        texts.append(QString::fromStdString(entry.*field));
    }
    return texts;
}

} // namespace

QStringList UserDrawTitles()
{
    return UserDrawField(&DrawEntry::title);
}

QStringList UserDrawFiles()
{
    return UserDrawField(&DrawEntry::file);
}

void DrawsSuite::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // QFile creates files but no directories, so the folder has to be there before the first draw
    // is written.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("draws")));
    QFile catalogue(drawsPath(QStringLiteral("draws.tsv")));
    QVERIFY(catalogue.open(QIODevice::WriteOnly));
    catalogue.write(kCatalogue);
    for (const char* name : {"old-2014.ban", "new-2025.ban", "mid-2021.ban"}) {
        QFile draw(drawsPath(QLatin1String(name)));
        QVERIFY(draw.open(QIODevice::WriteOnly));
        draw.write(kDrawFile);
    }
    // The same numbers outside the draws' folder.
    QFile copy(m_dir.filePath(QStringLiteral("copy.ban")));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(kDrawFile);
}

void DrawsSuite::init()
{
    m_window = StartWindow();
    m_window->setDrawsFolder(drawsPath(QString()).toStdU16String());
    SetToday(Day(2025, 6, 15));
}

void DrawsSuite::restartWindow()
{
    ClearPrizeTable();
    // The new window is built before the assignment destroys the old one. The winning numbers live
    // outside the window, so they are cleared separately beforehand.
    m_window = std::make_unique<MainWindow>();
    m_window->setDrawsFolder(drawsPath(QString()).toStdU16String());
}

void DrawsSuite::cleanup()
{
    m_window.reset();
    std::error_code error;
    // With an error code passed, a folder that a test did not create or that cannot be deleted
    // raises no exception.
    std::filesystem::remove_all(UserDrawsFolder(), error);
    QFile::remove(m_dir.filePath(QStringLiteral("mine.ban")));
}

QString DrawsSuite::drawsPath(const QString& file) const
{
    return m_dir.filePath(QStringLiteral("draws/") + file);
}

void DrawsSuite::chooseDraw(const QString& title)
{
    const int result = inDrawList([&](QDialog* dialog, QTreeWidget* list) {
        // The user's draws carry （自分で入力） after the title in this column, so an exact match on the
        // bare title finds a shipped draw.
        const QList<QTreeWidgetItem*> rows = list->findItems(title, Qt::MatchExactly, 0);
        QCOMPARE(rows.size(), 1);
        list->setCurrentItem(rows.front());
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    QCOMPARE(result, 1);
}

void DrawsSuite::enter2027()
{
    enterPostcard(2027, QStringLiteral("2027-01-19"), QStringLiteral("2027-07-20"),
                  QStringLiteral(u"2027年（令和9年）お年玉付郵便はがき"));
}

void DrawsSuite::enterPostcard(int year, const QString& claimFrom, const QString& claimTo,
                               const QString& title)
{
    const int result = RunModal(
        [&] { Trigger(*m_window, "enterPostcardDrawAction"); },
        [&](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral(u"お年玉の当選番号を入力"));
            dialog->findChild<QSpinBox*>(QStringLiteral("yearBox"))->setValue(year);
            TypeInto(dialog, {{"firstBox", QStringLiteral("123456")},
                              {"secondBox", QStringLiteral("6789")},
                              {"thirdBox", QStringLiteral("01 23 45")},
                              {"claimFromBox", claimFrom},
                              {"claimToBox", claimTo}});
            // Compared before OK, while the dialog still shows the prize list it made from the
            // boxes.
            QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("prizeListPreview"))->text(),
                     title + QStringLiteral(u"\n"
                                            u"1等　* / 123456\n"
                                            u"2等　* / *6789\n"
                                            u"3等　* / *01　* / *23　* / *45"));
            dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
    QCOMPARE(result, 1);
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
}

int DrawsSuite::inDrawList(const std::function<void(QDialog* dialog, QTreeWidget* list)>& steps)
{
    return RunModal([&] { Trigger(*m_window, "chooseDrawAction"); },
                    [&](QDialog* dialog) {
                        steps(dialog, dialog->findChild<QTreeWidget*>(QStringLiteral("drawList")));
                    });
}

int DrawsSuite::onNewestDraw(const std::function<void(QDialog* dialog, QTreeWidget* list)>& steps)
{
    return inDrawList([&](QDialog* dialog, QTreeWidget* list) {
        list->setCurrentItem(list->topLevelItem(0));
        steps(dialog, list);
    });
}

void DrawsSuite::removeTheNewestDraw()
{
    onNewestDraw([&](QDialog* dialog, QTreeWidget*) {
        // The question is asked inside click(), so its answer has to be waiting by then.
        MessageBox::SetNextAnswer(MessageAnswer::Yes);
        dialog->findChild<QPushButton*>(QStringLiteral("removeButton"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    // Drops the removal's question, so that the test's next look at the messages does not find it.
    MessageBox::TakeShown();
}

QString DrawsSuite::claimStatus() const
{
    return m_window->findChild<QLabel*>(QStringLiteral("claimStatusLabel"))->text();
}

QStringList DrawsSuite::filterItems() const
{
    const auto* box = m_window->findChild<QComboBox*>(QStringLiteral("filterBox"));
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items.append(box->itemText(i));
    }
    return items;
}

} // namespace kasuberu::test
