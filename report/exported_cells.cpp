#include "report/exported_cells.h"

namespace kasuberu {

bool LooksLikeFormula(std::string_view text)
{
    return !text.empty() &&
           std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

std::string_view ExportedCell(const ResultRow& row, ResultColumn column, const ResultView& view)
{
    std::string_view text = row.Cell(column);
    // One class's name is shown alone; the other views end every name with the separator.
    if (ResultColumnHeadOf(column).kind == ResultCellKind::ClassList &&
        view.scope != ResultView::Scope::OneClass && !text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace kasuberu
