// The search-data entry dialog on a full table (10000 tickets) on the offscreen platform:
// opening it, up to the painted dialog showing the first free record, and committing it, up to
// the table holding every slot again. 当選番号を選ぶ… with the shipped draws and 0 or 200 of
// the user's own, from the menu item to the painted list.

#include "bench/user_draws_fixture.h"
#include "draws/draws_folder.h"
#include "store/entry_tables.h"
#include "tests/tables/generated_tables.h"
#include "ui/main_window.h"
#include "ui/search_entry_dialog.h"
#include "ui/toolkit/message_box.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace kasuberu {
namespace {

// The program's windows over a full table; the dialog is the main window's own.
SearchEntryDialog* FullTable(MainWindow& window)
{
    ClearSearchTable();
    ClearPrizeTable();
    FillRealisticTables(1);
    return window.findChild<SearchEntryDialog*>();
}

// Shows the dialog as exec() would and paints it.
void Open(SearchEntryDialog* dialog)
{
    dialog->show();
    dialog->repaint();
    QCoreApplication::processEvents();
}

void OpenSearchEntry(benchmark::State& state)
{
    MainWindow window;
    SearchEntryDialog* dialog = FullTable(window);
    for (auto _ : state) {
        Open(dialog);
        state.PauseTiming();
        dialog->reject();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["tickets"] = SearchCount();
}

void CommitSearchEntry(benchmark::State& state)
{
    MainWindow window;
    SearchEntryDialog* dialog = FullTable(window);
    auto* commit = dialog->findChild<QPushButton*>(QStringLiteral("commitButton"));
    for (auto _ : state) {
        state.PauseTiming();
        Open(dialog);
        state.ResumeTiming();
        commit->click();
    }
    state.counters["tickets"] = SearchCount();
}

// The picker from its menu item (both catalogues read) to its painted list, then closed.
void ChooseDrawWithUserDraws(benchmark::State& state)
{
    QTemporaryDir data;
    WriteUserDraws(std::filesystem::path(data.path().toStdU16String()) / "kasuberu" / "draws",
                   static_cast<int>(state.range(0)));
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    MessageBox::SetTestMode(true);
    MainWindow window;
    window.setDrawsFolder(FindDrawsFolder(ProgramFolder()));
    auto* choose = window.findChild<QAction*>(QStringLiteral("chooseDrawAction"));
    for (auto _ : state) {
        QTimer::singleShot(0, [] {
            if (QWidget* picker = QApplication::activeModalWidget()) {
                picker->repaint();
                static_cast<QDialog*>(picker)->reject();
            }
        });
        choose->trigger();
    }
}

BENCHMARK(OpenSearchEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(CommitSearchEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(ChooseDrawWithUserDraws)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kasuberu
