// The printed list of winners as PDF: 10000 winning tickets with Japanese names, collected from
// the store and written to a file, on the offscreen platform.

#include "match/winning_search.h"
#include "print/winners_document.h"
#include "print/winners_pdf.h"
#include "report/cp932_codec.h"
#include "store/entry_tables.h"
#include "store/fixed_text.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string Cp932(const std::string& utf8)
{
    std::string bytes;
    kasuberu::Utf8ToCp932(utf8, bytes);
    return bytes;
}

// A full search table in which every ticket wins the one prize class.
void FillEveryTicketWinning()
{
    const std::string surnames[] = {Cp932("佐藤"), Cp932("鈴木"), Cp932("高橋"), Cp932("田中")};
    const std::string givenNames[] = {Cp932(" 花子"), Cp932(" 一郎"), Cp932(" さくら（実家）")};
    kasuberu::ClearSearchTable();
    kasuberu::ClearPrizeTable();
    kasuberu::SearchEntry entry{};
    for (int n = 1; n <= kasuberu::kSearchCapacity; ++n) {
        const std::string name = surnames[n % 4] + givenNames[n % 3];
        kasuberu::CopyText(entry.name, name.c_str());
        kasuberu::CopyText(entry.group, ("B" + std::to_string(1000 + n % 900)).c_str());
        kasuberu::CopyText(entry.number, std::to_string(100000 + n * 7).c_str());
        kasuberu::PutSearchEntry(n, entry);
    }
    kasuberu::SetSearchCount(kasuberu::kSearchCapacity);
    kasuberu::PrizeClass cls{};
    kasuberu::CopyText(cls.name, Cp932("1等").c_str());
    cls.pairCount = 1;
    kasuberu::CopyText(cls.groupPatterns[0], "*");
    kasuberu::CopyText(cls.numberPatterns[0], "*");
    kasuberu::PutPrizeClass(1, cls);
    kasuberu::SetPrizeCount(1);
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
