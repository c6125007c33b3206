// The main window's open, save and clear commands for the two collections, each with its save
// prompt, and the close prompt.

#include "ui/main_window.h"

#include "report/messages.h"
#include "store/entry_tables.h"
#include "store/search_file.h"
#include "store/winning_file.h"
#include "ui/toolkit/cp932_text.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/message_box.h"

#include <filesystem>
#include <functional>

namespace kasuberu {
namespace {

// What the commands need to know about one collection: search data or winning numbers.
struct Collection
{
    int (*count)();
    int (*dirty)();
    int (*load)(const std::filesystem::path& path);
    int (*save)(const std::filesystem::path& path);
    int (*clear)();
    const char* emptyMessage;
    QString defaultSuffix;
    QString filter;
    // Refills the lists once the table holds what source had (empty: no file's contents).
    void (*refill)(MainWindow& window, const std::filesystem::path& source);
};

const Collection& SearchData()
{
    static const Collection collection{
        SearchCount,
        SearchDirty,
        LoadSearchFile,
        SaveSearchFile,
        ClearSearchTable,
        kEnterSearchData,
        QStringLiteral("dat"),
        QStringLiteral(
            u"検索データ(*.dat)|*.DAT|検索データ(*.csv)|*.CSV|すべてのファイル(*.*)|*.*"),
        [](MainWindow& window, const std::filesystem::path&) {
            window.fillResultList(ResultView::AllTickets(false));
        }};
    return collection;
}

const Collection& WinningNumbers()
{
    static const Collection collection{
        PrizeCount,
        WinningDirty,
        LoadWinningFile,
        SaveWinningFile,
        ClearPrizeTable,
        kEnterWinningNumbers,
        QStringLiteral("ban"),
        QStringLiteral(
            u"番号データ(*.ban)|*.BAN|番号データ(*.csv)|*.CSV|すべてのファイル(*.*)|*.*"),
        [](MainWindow& window, const std::filesystem::path& source) {
            window.fillWinningList(0);
            window.setWinningSource(source);
        }};
    return collection;
}

const QString kSavePrompt = QStringLiteral(u"データが更新されています。セーブしますか？");
const QString kShippedFolderRefused =
    QStringLiteral(u"同梱の当選番号のフォルダには保存できません。別の場所を選んでください。");

bool HasUnsavedData(const Collection& collection)
{
    return collection.dirty() != 0 && collection.count() > 0;
}

// The chosen path as the store takes it, or empty when the dialog was cancelled.
std::filesystem::path ChooseFile(MainWindow& window, const Collection& collection,
                                 FileDialogKind kind)
{
    const QString path =
        FileDialog::Run(&window, {kind, collection.defaultSuffix, collection.filter, 1});
    return std::filesystem::path(path.toStdU16String());
}

// Saves the collection through the save dialog. Returns whether its records are safe to let go:
// saved, or none to save. A cancelled dialog, the shipped draws' folder or a failed write give
// false.
bool Save(MainWindow& window, const Collection& collection)
{
    if (collection.count() == 0) {
        MessageBox::Warn(&window, FromCp932(collection.emptyMessage));
        return true;
    }
    const std::filesystem::path path = ChooseFile(window, collection, FileDialogKind::Save);
    if (path.empty()) {
        return false;
    }
    // The shipped draws stay as they were installed, even where the folder could be written.
    if (window.isInDrawsFolder(path)) {
        MessageBox::Warn(&window, kShippedFolderRefused);
        return false;
    }
    if (collection.save(path) != 0) {
        MessageBox::WarnWriteFailed(&window, path);
        return false;
    }
    return true;
}

// The save question before a command that would let the collection's changes go. Returns
// whether the command may go on: false when the user answered はい but the save did not happen,
// so that the changes are not lost after all.
bool OfferToSave(MainWindow& window, const Collection& collection)
{
    return !MessageBox::Ask(&window, kSavePrompt) || Save(window, collection);
}

// choose gives the file to load: the open dialog, or the list of shipped draws.
void Open(MainWindow& window, const Collection& collection,
          const std::function<std::filesystem::path()>& choose)
{
    if (collection.dirty() != 0 && !OfferToSave(window, collection)) {
        return;
    }
    const std::filesystem::path path = choose();
    if (path.empty()) {
        return;
    }
    const int status = collection.load(path);
    if (status == -1) {
        MessageBox::Warn(&window, FromCp932(kFileNotFound));
        return;
    }
    // A malformed file has emptied the table: the list is refilled as well, so that it never
    // shows tickets or classes that are no longer there.
    collection.refill(window, status == 0 ? path : std::filesystem::path());
    if (status != 0) {
        MessageBox::Warn(&window, FromCp932(kFileMalformed));
    }
}

void Clear(MainWindow& window, const Collection& collection)
{
    if (HasUnsavedData(collection) && !OfferToSave(window, collection)) {
        return;
    }
    if (collection.count() > 0 &&
        MessageBox::Ask(&window, QStringLiteral(u"データをクリアします"))) {
        collection.clear();
        collection.refill(window, {});
    }
}

} // namespace

void MainWindow::openSearchData()
{
    Open(*this, SearchData(),
         [this] { return ChooseFile(*this, SearchData(), FileDialogKind::Open); });
}

void MainWindow::openWinningNumbers()
{
    openWinningNumbersFrom(
        [this] { return ChooseFile(*this, WinningNumbers(), FileDialogKind::Open); });
}

void MainWindow::openWinningNumbersFrom(const std::function<std::filesystem::path()>& choose)
{
    Open(*this, WinningNumbers(), choose);
}

void MainWindow::saveSearchData()
{
    Save(*this, SearchData());
}

void MainWindow::saveWinningNumbers()
{
    Save(*this, WinningNumbers());
}

void MainWindow::clearSearchData()
{
    Clear(*this, SearchData());
}

void MainWindow::clearWinningNumbers()
{
    Clear(*this, WinningNumbers());
}

bool MainWindow::offerToSaveBeforeClosing()
{
    if (!HasUnsavedData(SearchData()) && !HasUnsavedData(WinningNumbers())) {
        return true;
    }
    if (!MessageBox::Ask(this, kSavePrompt)) {
        return true;
    }
    // Each collection is tested anew: the first save must not decide the second. A save that
    // did not happen keeps the window open, with the second collection not yet asked about.
    for (const Collection* collection : {&SearchData(), &WinningNumbers()}) {
        if (HasUnsavedData(*collection) && !Save(*this, *collection)) {
            return false;
        }
    }
    return true;
}

} // namespace kasuberu
