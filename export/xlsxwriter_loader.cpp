// libxlsxwriter, loaded when a workbook is first written rather than at every start: Debian's
// build of it brings OpenSSL's libcrypto along, and loading the two took as long as the rest of
// a start of kasuberu-check. The library's functions that the writer calls are defined here and
// call the library's own, found through dlopen. Without the library no workbook is created, and
// the writer says that it could not write the file.
//
// Compiled with hidden symbols, so that the library's calls of its own functions never reach
// these.

#include <xlsxwriter.h>

#include <dlfcn.h>

#include <type_traits>

namespace {

void* LibrarySymbol(const char* name)
{
    static void* const library = dlopen(KASUBERU_XLSXWRITER_SONAME, RTLD_NOW | RTLD_LOCAL);
    return library != nullptr ? dlsym(library, name) : nullptr;
}

// Calls the library's function of the given name, of the same type as ours.
template <auto ours, typename... Arguments> auto Call(const char* name, Arguments... arguments)
{
    using Result = decltype(ours(arguments...));
    static const auto theirs = reinterpret_cast<decltype(ours)>(LibrarySymbol(name));
    if (theirs != nullptr) {
        return theirs(arguments...);
    }
    if constexpr (std::is_same_v<Result, lxw_error>) {
        return LXW_ERROR_CREATING_XLSX_FILE;
    } else if constexpr (std::is_pointer_v<Result>) {
        return Result{};
    } else {
        static_assert(std::is_void_v<Result>);
        return;
    }
}

} // namespace

lxw_workbook* workbook_new(const char* filename)
{
    return Call<workbook_new>("workbook_new", filename);
}

lxw_worksheet* workbook_add_worksheet(lxw_workbook* workbook, const char* sheetname)
{
    return Call<workbook_add_worksheet>("workbook_add_worksheet", workbook, sheetname);
}

lxw_format* workbook_add_format(lxw_workbook* workbook)
{
    return Call<workbook_add_format>("workbook_add_format", workbook);
}

lxw_error workbook_close(lxw_workbook* workbook)
{
    return Call<workbook_close>("workbook_close", workbook);
}

void format_set_bold(lxw_format* format)
{
    Call<format_set_bold>("format_set_bold", format);
}

void format_set_num_format_index(lxw_format* format, uint8_t index)
{
    Call<format_set_num_format_index>("format_set_num_format_index", format, index);
}

void format_set_num_format(lxw_format* format, const char* num_format)
{
    Call<format_set_num_format>("format_set_num_format", format, num_format);
}

lxw_error worksheet_write_string(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col,
                                 const char* string, lxw_format* format)
{
    return Call<worksheet_write_string>("worksheet_write_string", worksheet, row, col, string,
                                        format);
}

lxw_error worksheet_write_number(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col,
                                 double number, lxw_format* format)
{
    return Call<worksheet_write_number>("worksheet_write_number", worksheet, row, col, number,
                                        format);
}

lxw_error worksheet_set_column(lxw_worksheet* worksheet, lxw_col_t first_col, lxw_col_t last_col,
                               double width, lxw_format* format)
{
    return Call<worksheet_set_column>("worksheet_set_column", worksheet, first_col, last_col, width,
                                      format);
}

void worksheet_freeze_panes(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col)
{
    Call<worksheet_freeze_panes>("worksheet_freeze_panes", worksheet, row, col);
}

lxw_error worksheet_autofilter(lxw_worksheet* worksheet, lxw_row_t first_row, lxw_col_t first_col,
                               lxw_row_t last_row, lxw_col_t last_col)
{
    return Call<worksheet_autofilter>("worksheet_autofilter", worksheet, first_row, first_col,
                                      last_row, last_col);
}
