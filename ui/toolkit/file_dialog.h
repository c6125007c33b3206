#pragma once
// Open and save file dialogs. Every file dialog of the program goes through here so that a
// test can answer it: in test mode nothing is shown, each request is recorded and answered
// with the next queued file name (an empty name cancels). Dialogs for the same files (the same
// filter) open in the folder the last of them chose, for as long as the program runs.

#include <QList>
#include <QString>

#include <memory>

class QFileDialog;
class QWidget;

namespace kasuberu {

enum class FileDialogKind
{
    Open,
    Save
};

struct FileDialogRequest
{
    FileDialogRequest() = default;
    // The title may be left out: most dialogs keep the platform's.
    FileDialogRequest(FileDialogKind kind_, QString defaultSuffix_, QString filter_,
                      int filterIndex_ = 1, QString title_ = {});

    FileDialogKind kind = FileDialogKind::Open;
    // added when the typed name has no extension, e.g. "dat"; when empty, the extension of the
    // filter the user has chosen ("*.XLSX" gives "xlsx"), for a save that offers several types
    QString defaultSuffix;
    QString filter;      // "description|pattern|description|pattern..."
    int filterIndex = 1; // counted from 1
    QString title; // the window's title; empty for the platform's (開く, 名前を付けて保存)
    // The folder the dialog opens in; empty for the current directory. Run sets it to the
    // folder last chosen for the same filter.
    QString folder;
};

class FileDialog
{
public:
    // Shows the dialog modally; returns the chosen full path, or an empty string on cancel.
    // The save dialog asks before it overwrites an existing file.
    static QString Run(QWidget* parent, const FileDialogRequest& request);
    // The same, and the filter the user left chosen (counted from 1) in chosenFilter.
    static QString Run(QWidget* parent, const FileDialogRequest& request, int& chosenFilter);
    // The dialog that Run shows, not yet shown, centred on the parent's window when shown.
    static std::unique_ptr<QFileDialog> Create(QWidget* parent, const FileDialogRequest& request);

    // Qt name filters for a "description|pattern|..." filter string; each pattern is offered in
    // upper and lower case, since file names on most systems are case-sensitive.
    static QStringList NameFilters(const QString& filter);

    // Also forgets the folders chosen so far.
    static void SetTestMode(bool on);
    static void SetNextFileName(const QString& path);
    // The filter the next answered dialog reports as chosen; without one, the request's own.
    static void SetNextFilterIndex(int index);
    // The dialogs requested since the last call, oldest first.
    static QList<FileDialogRequest> TakeShown();
};

} // namespace kasuberu
