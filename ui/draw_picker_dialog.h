#pragma once
// The dialog that lists the draws shipped with the program and the user's own (marked as such),
// newest first, each with its claim period and how many days are left to claim, and lets the
// user choose one to load. The user's own draws can be given another title and claim period, or
// removed; the shipped ones cannot.

#include "draws/calendar_date.h"
#include "draws/draw_catalogue.h"
#include "draws/user_draws.h"
#include "ui/toolkit/modal_result_dialog.h"

#include <string>
#include <vector>

class QPushButton;
class QTreeWidget;

namespace kasuberu {

class DrawDetailsDialog;

class DrawPickerDialog : public ModalResultDialog
{
    Q_OBJECT
public:
    explicit DrawPickerDialog(QWidget* parent = nullptr);

    // Lists the catalogues' draws as they stand on today, shows the dialog modally and returns
    // the entry chosen (with OK or a double-click on its row), or nullptr when cancelled.
    // Changes to the user's draws are written at once (user then holds them).
    const DrawEntry* choose(const DrawCatalogue& shipped, UserDraws& user,
                            const CalendarDate& today);

private:
    void fillRows();
    void chooseSelected();
    // The entry of the current row, or nullptr.
    const DrawEntry* currentEntry() const;
    void enableOwnButtons();
    void changeOwnDraw(); // 変更…
    void removeOwnDraw(); // 削除
    // Shows why a change or removal was refused and reads the user's catalogue again.
    void showRefusal(const std::string& error);

    const DrawCatalogue* m_shipped = nullptr;
    UserDraws* m_user = nullptr;
    CalendarDate m_today;
    QPushButton* m_changeButton = nullptr;
    QPushButton* m_removeButton = nullptr;
    DrawDetailsDialog* m_detailsDialog = nullptr;

    QTreeWidget* m_drawList = nullptr;
    // The entry behind each row, in the rows' order.
    std::vector<const DrawEntry*> m_rowEntries;
};

} // namespace kasuberu
