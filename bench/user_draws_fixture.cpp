#include "bench/user_draws_fixture.h"

#include "draws/postcard_draw.h"
#include "draws/user_draws.h"
#include "report/cp932_codec.h"

#include <fstream>

namespace kasuberu {

void WriteUserDraws(const std::filesystem::path& folder, int count)
{
    std::filesystem::create_directories(folder);
    std::vector<DrawEntry> entries;
    for (int i = 0; i < count; ++i) {
        PostcardDraw draw;
        draw.year = 2027 - i / 4;
        draw.first = "123456";
        draw.second = "6789";
        draw.third = {"01", "23", "45"};
        draw.claim = ClaimPeriod{{draw.year, 1, 19}, {draw.year, 7, 20}};
        const std::string file = "otoshidama-" + std::to_string(i) + "-own.ban";
        entries.push_back(PostcardEntry(draw, file));
        std::ofstream(folder / file, std::ios::binary) << PostcardWinningFile(draw, Utf8ToCp932);
    }
    std::ofstream(folder / kCatalogueFileName, std::ios::binary) << DrawCatalogueText(entries);
}

} // namespace kasuberu
