#include "ui/main_window.h"

#include "report/messages.h"
#include "ui/toolkit/app_titles.h"
#include "ui/toolkit/cp932_table_model.h"
#include "ui/toolkit/cp932_text.h"
#include "ui/toolkit/event_hooks.h"
#include "ui/toolkit/program_look.h"
#include "ui/toolkit/report_list.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTreeView>

namespace kasuberu {
namespace {

// The window's outer size at creation and its smallest outer size.
constexpr QSize kMinimumOuterSize(538, 304);
// Layout of the right-hand column, in pixels from the outer width and the panel's top.
constexpr int kRightColumnFromRight = 146;
constexpr int kRightColumnWidth = 121;
constexpr int kPanelWidthMargin = 9;
constexpr int kPanelHeightMargin = 63;
constexpr int kResultListWidthMargin = 171;
constexpr int kStatusBarHeight = 17;

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(WindowTitle());
    ApplyProgramLook(this);
    CreateControls();
    CreateMenus();
    setMinimumSize(kMinimumOuterSize);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, kMinimumOuterSize,
                                    screen()->availableGeometry()));
}

void TForm1::CreateControls()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);

    m_panel1 = new QFrame(central);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panel1->setGeometry(0, 0, 529, 241);

    m_listView1 = new QTreeView(m_panel1);
    m_listView1->setObjectName(QStringLiteral("ListView1"));
    m_listView1->setGeometry(0, 0, 377, 241);
    m_resultModel = SetUpReportList(m_listView1,
                                    {{QStringLiteral(u"Ｎｏ．"), 40},
                                     {QStringLiteral(u"名前"), 100},
                                     {QStringLiteral(u"組"), 50},
                                     {QStringLiteral(u"番号"), 70},
                                     {QStringLiteral(u"当たり種別"), 80}},
                                    QStringLiteral(u"結果一覧"));
    // Anywhere in the list, as the old list view did: a double-click below the rows opens the
    // selected row, and does nothing only when no row is selected.
    OnDoubleClick(m_listView1, [this] { ListView1DblClick(); });

    m_comboBox1 = new QComboBox(m_panel1);
    m_comboBox1->setObjectName(QStringLiteral("ComboBox1"));
    m_comboBox1->setGeometry(392, 24, kRightColumnWidth, m_comboBox1->sizeHint().height());
    m_comboBox1->setEditable(false);
    m_comboBox1->setAccessibleName(QStringLiteral(u"表示の絞り込み"));
    m_comboBox1->addItem(FromCp932(kFilterAll));
    m_comboBox1->addItem(FromCp932(kFilterWinners));
    m_comboBox1->setCurrentIndex(0);
    // activated comes from the user's choice only; a selection set from code stays silent.
    connect(m_comboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);

    m_label1 = new QLabel(QStringLiteral(u"当たり番号一覧"), m_panel1);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->move(392, 64);

    m_listView2 = new QTreeView(m_panel1);
    m_listView2->setObjectName(QStringLiteral("ListView2"));
    m_listView2->setGeometry(392, 80, kRightColumnWidth, 145);
    m_winningModel =
        SetUpReportList(m_listView2, {{QStringLiteral(u"組"), 40}, {QStringLiteral(u"番号"), 60}},
                        QStringLiteral(u"当たり番号一覧"));
    m_label1->setBuddy(m_listView2);

    setTabOrder(m_listView1, m_comboBox1);
    setTabOrder(m_comboBox1, m_listView2);

    QStatusBar* statusBar1 = statusBar();
    statusBar1->setObjectName(QStringLiteral("StatusBar1"));
    statusBar1->setFixedHeight(kStatusBarHeight);
    statusBar1->setSizeGripEnabled(true);
}

QMenu* TForm1::AddMenu(QMenu* parent, const char* name, const QString& caption)
{
    QMenu* menu = parent != nullptr ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

QAction* TForm1::AddItem(QMenu* menu, const char* name, const QString& caption,
                         void (TForm1::*handler)())
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void TForm1::CreateMenus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file1 = AddMenu(nullptr, "File1", QStringLiteral(u"ファイル(&F)"));
    QMenu* open1 = AddMenu(file1, "Open1", QStringLiteral(u"開く(&O)"));
    AddItem(open1, "D1", QStringLiteral(u"検索データ(&D)"), &TForm1::D1Click);
    AddItem(open1, "N2", QStringLiteral(u"当たり番号(&N)"), &TForm1::N2Click);
    QMenu* save1 = AddMenu(file1, "Save1", QStringLiteral(u"保存(&S)"));
    AddItem(save1, "D2", QStringLiteral(u"検索データ(&D)"), &TForm1::D2Click);
    AddItem(save1, "N3", QStringLiteral(u"当たり番号(&N)"), &TForm1::N3Click);
    QMenu* c1 = AddMenu(file1, "C1", QStringLiteral(u"クリア(&C)"));
    AddItem(c1, "D3", QStringLiteral(u"検索データ(&D)"), &TForm1::D3Click);
    AddItem(c1, "N4", QStringLiteral(u"当たり番号(&N)"), &TForm1::N4Click);
    file1->addSeparator()->setObjectName(QStringLiteral("N1"));
    AddItem(file1, "Exit1", QStringLiteral(u"終了(&E)"), &TForm1::Exit1Click);

    QMenu* edit1 = AddMenu(nullptr, "Edit1", QStringLiteral(u"編集(&E)"));
    AddItem(edit1, "D4", QStringLiteral(u"検索データ(&D)"), &TForm1::D4Click);
    AddItem(edit1, "N5", QStringLiteral(u"当たり番号(&N)"), &TForm1::N5Click);

    QMenu* x1 = AddMenu(nullptr, "X1", QStringLiteral(u"実行(&X)"));
    AddItem(x1, "S1", QStringLiteral(u"当たり番号検索(&S)"), &TForm1::S1Click);
    AddItem(x1, "E1", QStringLiteral(u"簡易チェック(&E)"), &TForm1::E1Click);
    AddItem(x1, "O1", QStringLiteral(u"下１桁本数確認(&O)"), &TForm1::O1Click);
    AddItem(x1, "T1", QStringLiteral(u"下２桁本数確認(&T)"), &TForm1::T1Click);

    QMenu* help1 = AddMenu(nullptr, "Help1", QStringLiteral(u"ヘルプ(&H)"));
    AddItem(help1, "N6", QStringLiteral(u"カスベルヘルプ(&H)"), &TForm1::N6Click);
    AddItem(help1, "A1", QStringLiteral(u"カスベルについて(&A)"), &TForm1::A1Click);
}

int TForm1::ResultTicketSlot(int row) const
{
    const int position = m_resultModel->RowKey(row);
    return position > 0 ? position - 1 : -1;
}

void TForm1::Exit1Click()
{
    close();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

bool TForm1::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Move ||
        event->type() == QEvent::Resize) {
        SyncFrameSize();
    }
    return handled;
}

void TForm1::SyncFrameSize()
{
    const QSize extra = frameGeometry().size() - size();
    if (extra == m_frameExtra) {
        return;
    }
    const bool firstFrame = m_frameExtra.isEmpty();
    m_frameExtra = extra;
    // The smallest size and the size at creation are outer sizes, frame included.
    setMinimumSize(kMinimumOuterSize - extra);
    if (firstFrame && size() == kMinimumOuterSize) {
        resize(kMinimumOuterSize - extra);
    }
    FormResize();
}

void TForm1::FormResize()
{
    const QSize outer = size() + m_frameExtra;
    const int w = outer.width();
    const int h = outer.height();
    const int panelHeight = h - kPanelHeightMargin;
    m_panel1->resize(w - kPanelWidthMargin, panelHeight);
    m_listView1->resize(w - kResultListWidthMargin, panelHeight);
    const int rightLeft = w - kRightColumnFromRight;
    m_comboBox1->move(rightLeft, m_comboBox1->y());
    m_listView2->move(rightLeft, m_listView2->y());
    m_label1->move(rightLeft, m_label1->y());
}

} // namespace kasuberu
