#include "bench/user_draws_fixture.h"

#include "draws/postcard_draw.h"
#include "draws/user_draws.h"
#include "report/cp932_codec.h"

#include <fstream>
#include <functional>

namespace kasuberu {
namespace {

// Writes count draws, the i-th made by draw (its entry, and its file's bytes in fileBytes).
void WriteDraws(const std::filesystem::path& folder, int count,
                const std::function<DrawEntry(int i, std::string& fileBytes)>& draw)
{
    std::filesystem::create_directories(folder);
    std::vector<DrawEntry> entries;
    for (int i = 0; i < count; ++i) {
        std::string bytes;
        DrawEntry entry = draw(i, bytes);
        std::ofstream(folder / entry.file, std::ios::binary) << bytes;
        entries.push_back(std::move(entry));
    }
    std::ofstream(folder / kCatalogueFileName, std::ios::binary) << DrawCatalogueText(entries);
}

} // namespace

void WriteUserDraws(const std::filesystem::path& folder, int count)
{
    WriteDraws(folder, count, [](int i, std::string& bytes) {
        PostcardDraw draw;
        draw.year = 2027 - i / 4;
        draw.first = "123456";
        draw.second = "6789";
        draw.third = {"01", "23", "45"};
        draw.claim = ClaimPeriod{{draw.year, 1, 19}, {draw.year, 7, 20}};
        bytes = PostcardWinningFile(draw, Utf8ToCp932);
        DrawEntry entry = PostcardEntry(draw);
        entry.name = "otoshidama-" + std::to_string(i) + "-own";
        entry.file = entry.name + ".ban";
        return entry;
    });
}

void WriteTypedUserDraws(const std::filesystem::path& folder, int count)
{
    WriteDraws(folder, count, [](int i, std::string& bytes) {
        DrawEntry entry;
        entry.year = 2027 - i % 100;
        entry.name = "draw-" + std::to_string(entry.year) + "-own" + std::to_string(i);
        entry.file = entry.name + ".ban";
        entry.lottery = "当選番号";
        entry.title = "くじ" + std::to_string(i);
        entry.claim = ClaimPeriod{{entry.year, 2, 1}, {entry.year, 2, 28}};
        bytes = "1\x93\x99,1\r\n*,123456\r\n"; // 1等
        return entry;
    });
}

} // namespace kasuberu
