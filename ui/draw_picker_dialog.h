#pragma once
// The dialog that lists the draws shipped with the program, newest first, each with its claim
// period and how many days are left to claim, and lets the user choose one to load.

#include "draws/calendar_date.h"
#include "draws/draw_catalogue.h"
#include "ui/toolkit/modal_result_dialog.h"

#include <vector>

class QTreeWidget;

namespace kasuberu {

class DrawPickerDialog : public ModalResultDialog
{
    Q_OBJECT
public:
    explicit DrawPickerDialog(QWidget* parent = nullptr);

    // Lists the catalogue's draws as they stand on today, shows the dialog modally and returns
    // the entry chosen (with OK or a double-click on its row), or nullptr when cancelled.
    const DrawEntry* choose(const DrawCatalogue& catalogue, const CalendarDate& today);

protected:
    // Escape cancels the list, as in the other dialogs that are not entry forms.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillRows(const DrawCatalogue& catalogue, const CalendarDate& today);
    void chooseSelected();

    QTreeWidget* m_drawList = nullptr;
    // The entry behind each row, in the rows' order.
    std::vector<const DrawEntry*> m_rowEntries;
};

} // namespace kasuberu
