/*
 * Converts between QString and code page 932 by way of UTF-8, which is what the codec takes and
 * gives.
 */
#include "ui/toolkit/cp932_text.h"

#include "report/cp932_codec.h"

namespace kasuberu {

QString FromCp932(std::string_view bytes)
{
    const std::string utf8 = Cp932ToUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::optional<std::string> ToCp932(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    std::string bytes;
    if (!Utf8ToCp932(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                     bytes)) {
        return std::nullopt;
    }
    return bytes;
}

// Encodes the whole text just to count it, so the cost grows with its length; "Aあ" gives 3.
std::optional<qsizetype> Cp932Size(const QString& text)
{
    const std::optional<std::string> bytes = ToCp932(text);
    if (!bytes) {
        return std::nullopt;
    }
    return static_cast<qsizetype>(bytes->size());
}

} // namespace kasuberu
