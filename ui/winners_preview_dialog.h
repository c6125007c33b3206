#pragma once
// The print preview of the list of winners: Qt's preview, opened at the page's width in a window
// that fits the screen, and printing by keyboard too: its 印刷 button takes the focus (Enter or
// Space prints) and Ctrl+P prints from anywhere in it.

#include <QPrintPreviewDialog>

class QAction;
class QPrinter;
class QToolButton;

namespace kasuberu {

class WinnersPreviewDialog : public QPrintPreviewDialog
{
    Q_OBJECT
public:
    WinnersPreviewDialog(QPrinter* printer, QWidget* parent);

    // Qt's preview gives its pages the focus as it shows; the 印刷 button takes it after.
    void setVisible(bool visible) override;

private:
    // Qt's own print action of the preview's tool bar, found by its (translated) text.
    QAction* findPrintAction() const;
    void fitScreen();

    QToolButton* m_printButton = nullptr;
};

} // namespace kasuberu
