#pragma once
// The search-data entry dialog (検索データ登録): browses, changes, appends and deletes tickets
// one record at a time in a working copy of the search table, and writes the copy back only on
// "登録". The record-number box always holds the number of the record on display. 連番を追加…
// appends a run of tickets to the copy in one step.

#include "report/search_working_copy.h"
#include "ui/toolkit/activated_dialog.h"

namespace kasuberu {

class Cp932LineEdit;
class TicketRunDialog;

class SearchEntryDialog : public ActivatedDialog
{
    Q_OBJECT
public:
    explicit SearchEntryDialog(QWidget* parent = nullptr);

    // Fills the working copy from the table and shows the starting record.
    void prepareForOpening() override;
    void showPreviousRecord(); // "<"
    void showNextRecord();     // ">"
    void commit();             // "登録"
    void jumpToRecord();       // Enter in the record-number box
    void addRun();             // 連番を追加…

private:
    void showSlot(int slot);
    SearchBoxes boxes() const;

    SearchWorkingCopy m_copy;
    Cp932LineEdit* m_recordNumberBox;
    Cp932LineEdit* m_nameBox;
    Cp932LineEdit* m_groupBox;
    Cp932LineEdit* m_numberBox;
    QPushButton* m_nextButton;
    QPushButton* m_cancelButton;
    TicketRunDialog* m_runDialog;
};

} // namespace kasuberu
