#pragma once
// The comma-separated fields shared by both file formats: a field is a run of bytes up to the
// next comma or the end of the line, never trimmed.

#include <cstddef>

namespace kasuberu {

struct Field
{
    const char* begin;
    std::size_t length;
};

// Takes the bytes at text up to the next comma or the terminator; text is left on that byte.
Field TakeRun(const char*& text);
// Skips the commas at text (a run of commas separates like one), then takes a run.
Field TakeField(const char*& text);
// Removes the LF that ends a line of the given length, if there is one.
void DropLineEnd(char* line, std::size_t length);
// Copies field into dst, which holds size bytes with the terminator; the caller has checked
// that the field fits.
void StoreField(char* dst, std::size_t size, const Field& field);
// Reads a field as C's atoi does: leading white space, an optional sign, then the digits up to
// the first other byte; no digits read as 0. Meant for the short count fields only.
int FieldValue(const Field& field);

template <std::size_t N> void StoreField(char (&dst)[N], const Field& field)
{
    StoreField(dst, N, field);
}

} // namespace kasuberu
