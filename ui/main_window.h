#pragma once
// The main window (TForm1): the result list on the left, the filter box and the winning-number
// list on the right, and the menu bar that carries every command of the program. The window
// holds no data: the tables live in the store, and the lists show what the report layer reads.

#include <QMainWindow>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QTreeView;

namespace kasuberu {

class Cp932TableModel;

class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // Refills the result list. mode 0: every ticket, argument is the copy-hit-data flag;
    // 1: the winning tickets; 2: the winners of class argument (from 0). Returns the number of
    // rows with a class text (mode 0) or of rows (modes 1 and 2).
    int FillResultList(int mode, int argument);
    // Rebuilds the filter box and the winning-number list for a filter index and selects it
    // (or "全表示" when it showed nothing). Never runs ComboBox1Change. Returns 0.
    int FillWinningList(int selection);
    // The 0-based table slot of the ticket shown in result row row, or -1.
    int ResultTicketSlot(int row) const;

    // Menu commands.
    void D1Click();
    void N2Click();
    void D2Click();
    void N3Click();
    void D3Click();
    void N4Click();
    void Exit1Click();
    void D4Click();
    void N5Click();
    void S1Click();
    void E1Click();
    void O1Click();
    void T1Click();
    void N6Click();
    void A1Click();
    // The filter box's change, run only when the user picks an item.
    void ComboBox1Change(int index);
    // Double-click on the result list.
    void ListView1DblClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void CreateControls();
    void CreateMenus();
    QMenu* AddMenu(QMenu* parent, const char* name, const QString& caption);
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                     void (TForm1::*handler)());
    void FormClose();
    void FormResize();
    void SyncFrameSize();

    QFrame* m_panel1 = nullptr;
    QTreeView* m_listView1 = nullptr;
    QComboBox* m_comboBox1 = nullptr;
    QLabel* m_label1 = nullptr;
    QTreeView* m_listView2 = nullptr;
    Cp932TableModel* m_resultModel = nullptr;
    Cp932TableModel* m_winningModel = nullptr;
    // The window manager's frame and title bar around the window (the menu bar is inside it):
    // the sizing rules work on the outer size.
    QSize m_frameExtra{0, 0};
};

} // namespace kasuberu
