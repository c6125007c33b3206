#pragma once
// The import dialog: tickets from a comma-separated file whose first rows are already read. It
// shows the file's encoding (which the user may change when the guess was wrong) and its first
// rows, lets the user map columns to name, group and number and choose between appending and
// replacing, and imports on 取り込む in one go, reading the file again for the chosen columns
// only. What was taken, refused or changed is then listed in the dialog itself, each row with its
// line number.

#include "import/csv_reader.h"
#include "import/ticket_import.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kasuberu {

class ImportDialog : public QDialog
{
    Q_OBJECT
public:
    // Reads the file again with these options, showing progress over parent.
    using Reader = std::function<CsvTable(QWidget* parent, const CsvReadOptions& options)>;

    // preview was read with PreviewReadOptions; imported runs after the tickets are in the search
    // table, before the outcome is listed.
    ImportDialog(CsvTable preview, Reader read, std::function<void()> imported,
                 QWidget* parent = nullptr);

    // What the user is told about a file that cannot be read: the reason and the line at fault.
    static QString problemText(const CsvTable& table);

    // The columns and header row as the controls show them.
    ColumnChoice choice() const;
    ImportMode mode() const;
    // Checks the rows and puts them into the search table; the free-slot question and the
    // outcome go to the user. Nothing changes when the user declines or no row can be taken.
    void importRows();

private:
    // Reads the first rows again in the encoding the user chose; on failure says why and goes
    // back to the encoding shown before.
    void readInChosenEncoding();
    void showGuessedColumns();
    void fillColumnBoxes();
    void fillPreview();
    void showOutcome(const ImportPlan& plan, int taken);

    CsvTable m_table;
    Reader m_read;
    std::function<void()> m_imported;
    QComboBox* m_encodingBox;
    QTableWidget* m_preview;
    QComboBox* m_nameBox;
    QComboBox* m_givenNameBox;
    QComboBox* m_groupBox;
    QComboBox* m_numberBox;
    QCheckBox* m_headerBox;
    QRadioButton* m_appendButton;
    QRadioButton* m_replaceButton;
    QPushButton* m_importButton;
    QPushButton* m_closeButton;
    QLabel* m_summaryLabel;
    QListWidget* m_notesList;
};

} // namespace kasuberu
