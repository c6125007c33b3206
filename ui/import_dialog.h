#pragma once
// The import dialog: tickets from a comma-separated file already read. It shows the file's
// encoding and its first rows, lets the user map columns to name, group and number and choose
// between appending and replacing, and imports on 取り込む in one go. What was taken, refused or
// changed is then listed in the dialog itself, each row with its line number.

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
    // imported runs after the tickets are in the search table, before the outcome is listed.
    ImportDialog(CsvTable table, std::function<void()> imported, QWidget* parent = nullptr);

    // The columns and header row as the controls show them.
    ColumnChoice choice() const;
    ImportMode mode() const;
    // Checks the rows and puts them into the search table; the free-slot question and the
    // outcome go to the user. Nothing changes when the user declines or no row can be taken.
    void importRows();

private:
    void fillColumnBoxes();
    void fillPreview();
    void showOutcome(const ImportPlan& plan, int taken);

    CsvTable m_table;
    std::function<void()> m_imported;
    QLabel* m_encodingLabel;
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
