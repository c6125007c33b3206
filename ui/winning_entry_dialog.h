#pragma once
// The winning-number entry dialog (当たり番号登録): browses, names, appends and deletes prize
// classes one at a time, with each class's group and number patterns, in a working copy of the
// prize table, and writes the copy back only on "登録". The class-number box always holds the
// number of the class on display, and the pair list shows that class's pairs.

#include "report/prize_working_copy.h"
#include "ui/toolkit/activated_dialog.h"

#include <filesystem>

class QTreeView;

namespace kasuberu {

class Cp932LineEdit;
class DrawDetailsDialog;
class Cp932TableModel;

class WinningEntryDialog : public ActivatedDialog
{
    Q_OBJECT
public:
    explicit WinningEntryDialog(QWidget* parent = nullptr);

    // Fills the working copy from the table and shows the first free class.
    void prepareForOpening() override;
    void showPreviousClass(); // "<"
    void showNextClass();     // ">"
    void addPair();           // "組番号登録": the pair in the group and number boxes
    void commit();            // "登録"
    // "当選番号の一覧に加える…": registers as 登録 does and keeps the numbers, with a title and
    // claim period asked for, as a draw of the user's.
    void addToDrawList();
    // The file of the draw the last addToDrawList made (empty: none), taken once.
    std::filesystem::path takeAddedDraw();
    // The folder of the shipped draws, whose names a draw added to the list never takes.
    void setShippedDrawsFolder(const std::filesystem::path& folder);
    // Takes the selected pair back into the group and number boxes (double-click on the pair
    // list). False when the class-number box held no integer.
    bool takeBackSelectedPair();
    // Enter in the pair list: the selected pair back into the boxes, the group box focused.
    void editSelectedPair();
    void jumpToClass(); // Enter in the class-number box

private:
    void showSlot(int slot);
    void showPairs(int slot);
    int selectedRow() const;

    PrizeWorkingCopy m_copy;
    Cp932LineEdit* m_classNumberBox;
    Cp932LineEdit* m_nameBox;
    Cp932LineEdit* m_groupBox;
    Cp932LineEdit* m_numberBox;
    QTreeView* m_pairList;
    Cp932TableModel* m_pairModel;
    QPushButton* m_addPairButton;
    QPushButton* m_cancelButton;
    DrawDetailsDialog* m_detailsDialog;
    std::filesystem::path m_addedDraw;
    std::filesystem::path m_shippedDrawsFolder;
};

} // namespace kasuberu
