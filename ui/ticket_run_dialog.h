#pragma once
// 連番を追加: a run of tickets of one name and one 組 in one step, from a first number and how
// many (a pack of 10 unless the user says otherwise). OK refuses at the box anything the run
// cannot be made of, and the dialog stays open.

#include "report/ticket_run.h"
#include "ui/toolkit/modal_result_dialog.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace kasuberu {

class Cp932LineEdit;

class TicketRunDialog : public ModalResultDialog
{
    Q_OBJECT
public:
    explicit TicketRunDialog(QWidget* parent = nullptr);

    // Shows the dialog with the name and 組 given, the number empty and the default count;
    // returns the run when OK was pressed on a sound one, nothing when cancelled.
    std::optional<TicketRun> ask(const QString& name, const QString& group, int freeSlots);

private:
    void confirm();
    QLineEdit* boxOf(TicketRunField field) const;

    int m_freeSlots = 0;
    std::optional<TicketRun> m_run;
    Cp932LineEdit* m_nameBox;
    Cp932LineEdit* m_groupBox;
    Cp932LineEdit* m_firstBox;
    Cp932LineEdit* m_countBox;
    QLabel* m_freeLabel;
};

} // namespace kasuberu
