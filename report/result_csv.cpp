#include "report/result_csv.h"

#include "report/cp932_codec.h"
#include "report/result_rows.h"
#include "store/replacement_file.h"

#include <initializer_list>
#include <string_view>

namespace kasuberu {
namespace {

// The result list's column captions: Ｎｏ．, 名前, 組, 番号, 当たり種別.
constexpr std::string_view kCaptions[] = {"\x82\x6d\x82\x8f\x81\x44", "\x96\xbc\x91\x4f",
                                          "\x91\x67", "\x94\xd4\x8d\x86",
                                          "\x93\x96\x82\xbd\x82\xe8\x8e\xed\x95\xca"};

// Appends one field, quoted when it holds a comma, a quote or a line break. No code page 932
// trail byte is one of these, so testing the bytes is safe in both encodings.
void AppendField(std::string& out, std::string_view cp932, ResultCsvEncoding encoding)
{
    const std::string text =
        encoding == ResultCsvEncoding::Cp932 ? std::string(cp932) : Cp932ToUtf8(cp932);
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
}

void AppendLine(std::string& out, std::initializer_list<std::string_view> fields,
                ResultCsvEncoding encoding)
{
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) {
            out += ',';
        }
        first = false;
        AppendField(out, field, encoding);
    }
    out += "\r\n";
}

} // namespace

std::string ResultCsv(int mode, int argument, ResultCsvEncoding encoding)
{
    std::string out = encoding == ResultCsvEncoding::Utf8WithBom ? "\xef\xbb\xbf" : "";
    AppendLine(out, {kCaptions[0], kCaptions[1], kCaptions[2], kCaptions[3], kCaptions[4]},
               encoding);
    VisitResultRows(mode, argument, [&](const ResultRow& row) {
        AppendLine(out, {row.caption, row.name, row.group, row.number, row.classText}, encoding);
    });
    return out;
}

int SaveResultCsv(const std::filesystem::path& path, int mode, int argument,
                  ResultCsvEncoding encoding)
{
    ReplacementFile file(path);
    if (file.Create() != 0) {
        return -1;
    }
    const std::string csv = ResultCsv(mode, argument, encoding);
    if (!file.Print("%s", csv.c_str())) {
        return -2;
    }
    return file.Commit();
}

} // namespace kasuberu
