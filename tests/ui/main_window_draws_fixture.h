#pragma once
// The shipped draws' suites: a main window over a small catalogue of draws of the suite's own,
// written to a temporary folder, the day fixed, and the steps the suites share. Each suite
// derives from DrawsSuite, which sets the window up before each test and tears it down after.

#include "main_window_fixture.h"

#include "draws/calendar_date.h"
#include "ui/main_window.h"
#include "ui/toolkit/message_box.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QTreeWidget;

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(QList<kasuberu::MessageAnswer>)
Q_DECLARE_METATYPE(kasuberu::CalendarDate)

namespace kasuberu::test {

// Each draw's file: 1等 wins on 123456, 2等 on numbers ending in 45.
extern const QByteArray kDrawFile;
// The result filter's items once a shipped draw is loaded.
extern const QStringList kDrawFilterItems;
extern const QString kSavePrompt;

CalendarDate Day(int year, int month, int day);
// The day every program of ours works with, fixed as for a program started by a test.
void SetToday(const CalendarDate& day);
// Presses 変更… in 当選番号を選ぶ… (picker) for its current row and runs steps on the title and
// period dialog it opens; gives that dialog's result.
int ChangeDetails(QDialog* picker, const std::function<void(QDialog* details)>& steps);
// Gives the current row of 当選番号を選ぶ… (picker) the title through 変更… and OK.
void ChangeTitle(QDialog* picker, const QString& title);
// The titles, and the files, of the user's draws as their catalogue now lists them; a catalogue
// that cannot be read gives its error instead.
QStringList UserDrawTitles();
QStringList UserDrawFiles();

class DrawsSuite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    QString drawsPath(const QString& file) const;
    // Types 2027's numbers (invented for the test) into お年玉の当選番号を入力… and presses OK.
    void enter2027();
    // Types a year's numbers (2027's above) with a claim period into お年玉の当選番号を入力…,
    // checks that the prize list it shows has title, and presses OK, which must be taken.
    void enterPostcard(int year, const QString& claimFrom, const QString& claimTo,
                       const QString& title);
    // Runs ファイル → 当選番号を選ぶ… and chooses the row with the title through OK.
    void chooseDraw(const QString& title);
    // Runs ファイル → 当選番号を選ぶ…, then steps on the dialog and its list; gives the dialog's
    // result.
    int inDrawList(const std::function<void(QDialog* dialog, QTreeWidget* list)>& steps);
    // The same with the list's first row (the newest draw, the user's) current.
    int onNewestDraw(const std::function<void(QDialog* dialog, QTreeWidget* list)>& steps);
    // Removes the list's first row (the newest draw, the user's) in 当選番号を選ぶ…, answering
    // はい, and closes the list with キャンセル.
    void removeTheNewestDraw();
    // The window closed and started again over the same folders, with no winning numbers
    // loaded.
    void restartWindow();
    QString claimStatus() const;
    QStringList filterItems() const;

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace kasuberu::test
