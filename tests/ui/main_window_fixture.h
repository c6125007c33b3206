#pragma once
// Tables, files and descriptions for the main window tests. Texts that go into the store are
// code page 932 bytes, written as escapes.

#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/message_box.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QTreeView;

namespace kasuberu::test {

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
    // Rows the window shows for the collection.
    int (*shownRows)();
};

const Side& SideNamed(const QString& name);

void PutTicket(int n, const char* name, const char* group, const char* number);
void PutClass(int n, const char* name, const QList<QPair<const char*, const char*>>& pairs);

// "?text" for a question, "!text" for a warning, "title|text" for a box without icon; anything
// else about the box (title, buttons) that is not the program's shows as "unexpected ...".
QStringList Describe(const QList<MessageRequest>& shown);
// "open:dat", "save:ban": kind and default extension; a filter string or index that is not the
// collection's shows as "unexpected ...".
QStringList Describe(const QList<FileDialogRequest>& shown);

// The result list's or the winning-number list's rows, cells joined by '|'.
QStringList Rows(const QTreeView* view);

} // namespace kasuberu::test
