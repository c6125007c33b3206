#pragma once
// Tables, files and descriptions for the main window tests; tickets and classes go into the
// tables through table_entries.h.

#include "table_entries.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/message_box.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTreeView;
class QWidget;

namespace kasuberu {
class MainWindow;
}

namespace kasuberu::test {

// A new main window over empty tables, its message boxes and file dialogs answered by the test.
std::unique_ptr<MainWindow> StartWindow();
// Triggers the window's menu item of that object name; fails the running test when none exists.
void Trigger(const QWidget& window, const char* action);

// One collection as the commands see it: search data or winning numbers.
struct Side
{
    const char* openAction;
    const char* saveAction;
    const char* clearAction;
    QString suffix;
    int (*count)();
    int (*dirty)();
    QString emptyMessage;
    QByteArray goodFile;      // three tickets, or two classes with three pairs in all
    int goodFileCount;        // 3 tickets, or 2 classes
    QByteArray malformedFile; // the store answers -2
    // Puts two records and sets the count, which marks the collection changed.
    void (*putTwo)();
    // Marks the collection changed while it holds nothing.
    void (*markEmptyChanged)();
    // Rows the main window shows for the collection.
    int (*shownRows)(const QWidget& window);
};

const Side& SideNamed(const QString& name);

// "?text" for a question, "!text" for a warning, "title|text" for a box without icon; anything
// else about the box (title, buttons) that is not the program's shows as "unexpected ...".
QStringList Describe(const QList<MessageRequest>& shown);
// "open:dat", "save:ban": kind and default extension; a filter string or index that is not the
// collection's shows as "unexpected ...".
QStringList Describe(const QList<FileDialogRequest>& shown);

// Runs 印刷… on window, which must open the print preview, paints the preview's document into a
// PDF at pdf as its print dialog's PDF output would, and gives the PDF's text (pdftotext) in
// text. Fails the running test when no preview opens or the text cannot be read.
void PrintToPdf(const QWidget& window, const QString& pdf, QString& text);
// Skips the rest of the test where the PDF's text cannot be read: pdftotext is a Linux program,
// which a Windows test under Wine cannot start.
#ifdef _WIN32
#define KASUBERU_SKIP_UNLESS_PDF_TEXT_READABLE()                                                   \
    QSKIP("the printed text is read with pdftotext, which does not run under Wine")
#else
#define KASUBERU_SKIP_UNLESS_PDF_TEXT_READABLE()
#endif

// The result list's or the winning-number list's rows, cells joined by '|'.
QStringList Rows(const QTreeView* view);

// What the command `open` did about a modal dialog: the modal result it ended with, or -1 when
// no modal dialog opened.
constexpr int kNoDialog = -1;

// Runs open, which must open a modal dialog; steps then drive it and should close it. Fails the
// running test when no modal dialog opens. Returns the dialog's modal result (kNoDialog when
// none opened), which the caller checks.
int RunModal(const std::function<void()>& open, const std::function<void(QDialog*)>& steps);
// Runs open and tells whether it left every modal dialog closed (any that opened is rejected).
bool OpensNoModal(const std::function<void()>& open);

// Types each text into the line edit of dialog named with it, as the user would, key by key.
void TypeInto(QWidget* dialog, const QList<QPair<const char*, QString>>& boxes);

// The two rows of a data function whose test runs one way and the other: the bool column false
// in the row offRow, true in onRow.
void AddBoolRows(const char* column, const char* offRow, const char* onRow);

} // namespace kasuberu::test
