#include "store/line_fields.h"

#include <cstring>

namespace kasuberu {
namespace {

// The white space of the C locale: bytes of 0x80 and above never count.
bool IsCSpace(char byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

bool IsDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

} // namespace

Field TakeRun(const char*& text)
{
    const char* begin = text;
    while (*text != '\0' && *text != ',') {
        ++text;
    }
    return {begin, static_cast<std::size_t>(text - begin)};
}

Field TakeField(const char*& text)
{
    while (*text == ',') {
        ++text;
    }
    return TakeRun(text);
}

void DropLineEnd(char* line, std::size_t length)
{
    if (length > 0 && line[length - 1] == '\n') {
        line[length - 1] = '\0';
    }
}

void StoreField(char* dst, std::size_t size, const Field& field)
{
    const std::size_t length = field.length < size ? field.length : size - 1;
    std::memcpy(dst, field.begin, length);
    dst[length] = '\0';
}

int FieldValue(const Field& field)
{
    const char* byte = field.begin;
    const char* end = field.begin + field.length;
    while (byte != end && IsCSpace(*byte)) {
        ++byte;
    }
    const bool negative = byte != end && *byte == '-';
    if (byte != end && (*byte == '-' || *byte == '+')) {
        ++byte;
    }
    int value = 0;
    for (; byte != end && IsDigit(*byte); ++byte) {
        value = value * 10 + (*byte - '0');
    }
    return negative ? -value : value;
}

} // namespace kasuberu
