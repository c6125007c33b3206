/*
 * Holds the table as one flat run of byte strings and finds rows and cells by arithmetic on the
 * number of headers, fixed at construction. setRows swaps cells and keys together inside a model
 * reset, after which views ask for the counts and the data afresh.
 */
#include "ui/toolkit/cp932_table_model.h"

#include "ui/toolkit/cp932_text.h"

namespace kasuberu {

Cp932TableModel::Cp932TableModel(const QStringList& headers, QObject* parent)
    : QAbstractTableModel(parent), m_headers(headers)
{
}

void Cp932TableModel::setRows(std::vector<std::string> cells, std::vector<int> keys)
{
    beginResetModel();
    m_cells = std::move(cells);
    m_keys = std::move(keys);
    endResetModel();
}

int Cp932TableModel::rowKey(int row) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_keys.size()) {
        return -1;
    }
    return m_keys[static_cast<std::size_t>(row)];
}

int Cp932TableModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, and without headers the division below would be by zero.
    if (parent.isValid() || m_headers.isEmpty()) {
        return 0;
    }
    // An incomplete last row is not counted: 7 cells under 3 headers make 2 rows.
    return static_cast<int>(m_cells.size() / static_cast<std::size_t>(m_headers.size()));
}

int Cp932TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
}

QVariant Cp932TableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::UserRole) {
        return rowKey(index.row());
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    // Row 2, column 1 under 3 headers is cell 2 * 3 + 1 = 7.
    const std::size_t cell = static_cast<std::size_t>(index.row()) * m_headers.size() +
                             static_cast<std::size_t>(index.column());
    return FromCp932(m_cells[cell]);
}

QVariant Cp932TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_headers.size()) {
        return {};
    }
    return m_headers[section];
}

} // namespace kasuberu
