// The printed list of winners as PDF: 10000 winning tickets with Japanese names, collected from
// the store and written to a file, on the offscreen platform.

#include "match/winning_search.h"
#include "print/winners_document.h"
#include "print/winners_pdf.h"
#include "store/entry_tables.h"
#include "table_entries.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A full search table in which every ticket wins the one prize class.
void FillEveryTicketWinning()
{
    const std::string surnames[] = {"佐藤", "鈴木", "高橋", "田中"};
    const std::string givenNames[] = {" 花子", " 一郎", " さくら（実家）"};
    std::vector<kasuberu::test::Ticket> tickets;
    for (int n = 1; n <= kasuberu::kSearchCapacity; ++n) {
        tickets.push_back({surnames[n % 4] + givenNames[n % 3],
                           "B" + std::to_string(1000 + n % 900), std::to_string(100000 + n * 7)});
    }
    kasuberu::test::SetTickets(tickets);
    kasuberu::ClearPrizeTable();
    kasuberu::test::AddClass("1等", {{"*", "*"}});
    kasuberu::RunWinningSearch();
}

void BM_WinnersPdf10000(benchmark::State& state)
{
    FillEveryTicketWinning();
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("winners.pdf"));
    const kasuberu::WinnersHeading heading{QStringLiteral(u"2026年 お年玉付郵便はがき"),
                                           QStringLiteral(u"2026年1月20日から7月21日まで"),
                                           QDate(2026, 1, 20)};
    for (auto _ : state) {
        if (!kasuberu::WriteWinnersPdf(kasuberu::CollectWinners(heading), path)) {
            state.SkipWithError("the PDF could not be written");
            break;
        }
    }
}
BENCHMARK(BM_WinnersPdf10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
