// The print preview of the winners by keyboard and at a readable size: it opens at the page's
// width in a window inside the screen's work area, its 印刷 button has the focus, and both that
// button and Ctrl+P go on to printing.

#include "main_window_fixture.h"

#include "store/entry_tables.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace kasuberu;
using namespace kasuberu::test;

class PrintPreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAtPageWidthInsideTheScreen();
    void printsByKeyboard_data();
    void printsByKeyboard();

private:
    std::unique_ptr<MainWindow> m_window;
};

void PrintPreviewTest::init()
{
    m_window = StartWindow();
    PutTicket(1, {"A", "12", "345678"});
    SetSearchCount(1);
    PutClass(1, "1等", {{"*", "345678"}});
    SetPrizeCount(1);
    m_window->fillWinningList(0);
    Trigger(*m_window, "findWinnersAction");
    MessageBox::TakeShown();
}

void PrintPreviewTest::cleanup()
{
    m_window.reset();
}

void PrintPreviewTest::opensAtPageWidthInsideTheScreen()
{
    RunModal(
        [this] { Trigger(*m_window, "printAction"); },
        [](QDialog* preview) {
            const auto* pages = preview->findChild<QPrintPreviewWidget*>();
            QVERIFY(pages != nullptr);
            QCOMPARE(pages->zoomMode(), QPrintPreviewWidget::FitToWidth);
            const QRect area = preview->screen()->availableGeometry();
            QVERIFY(area.contains(preview->frameGeometry()));
            // Most of the screen's height, not a small window of Qt's choosing.
            QVERIFY2(
                preview->height() >= area.height() * 3 / 4,
                qPrintable(QStringLiteral("%1 of %2").arg(preview->height()).arg(area.height())));
            preview->reject();
        });
}

void PrintPreviewTest::printsByKeyboard_data()
{
    QTest::addColumn<bool>("shortcut");
    QTest::newRow("Ctrl+P") << true;
    QTest::newRow("Space on the focused 印刷 button") << false;
}

void PrintPreviewTest::printsByKeyboard()
{
    QFETCH(bool, shortcut);
    RunModal([this] { Trigger(*m_window, "printAction"); },
             [shortcut](QDialog* preview) {
                 QApplication::setActiveWindow(preview);
                 auto* button = preview->findChild<QToolButton*>(QStringLiteral("printButton"));
                 QVERIFY(button != nullptr);
                 QTRY_VERIFY2(button->hasFocus(),
                              QApplication::focusWidget()
                                  ? QApplication::focusWidget()->metaObject()->className()
                                  : "none");
                 // Printing asks where to (the print dialog, or the PDF file without a
                 // printer): the dialog that opens over the preview is taken as the proof.
                 QString opened;
                 QTimer::singleShot(0, preview, [preview, &opened] {
                     auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                     if (dialog != nullptr && dialog != preview) {
                         opened = QString::fromLatin1(dialog->metaObject()->className());
                         dialog->reject();
                     }
                 });
                 if (shortcut) {
                     QTest::keyClick(preview, Qt::Key_P, Qt::ControlModifier);
                 } else {
                     QTest::keyClick(button, Qt::Key_Space);
                 }
                 QVERIFY2(!opened.isEmpty(), "printing asked nothing");
                 preview->reject();
             });
}

QTEST_MAIN(PrintPreviewTest)
#include "print_preview_test.moc"
