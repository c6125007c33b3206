#pragma once
// A read-only table of code page 932 cells for the program's report-style lists. Cells stay
// bytes and are decoded only when the view asks for them, so a list of 10000 tickets fills
// without decoding rows that nobody sees. Each row can carry a key (Qt::UserRole), such as the
// table position of the ticket it shows.

#include <QAbstractTableModel>
#include <QStringList>

#include <string>
#include <vector>

namespace kasuberu {

class Cp932TableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit Cp932TableModel(const QStringList& headers, QObject* parent = nullptr);

    // Replaces every row: cells row after row, columnCount() cells per row; keys, when given,
    // one per row.
    void setRows(std::vector<std::string> cells, std::vector<int> keys = {});
    void clear() { setRows({}); }
    // The row's key, or -1 when the row has none.
    int rowKey(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QStringList m_headers;
    std::vector<std::string> m_cells;
    std::vector<int> m_keys;
};

} // namespace kasuberu
