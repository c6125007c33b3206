#include "ui/winners_preview_dialog.h"

#include "ui/toolkit/window_placement.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace kasuberu {
namespace {

// Share of the screen's work area the preview takes at most, and the width of its window for
// its height: a portrait page at its width, readable without scrolling sideways. The window is
// never narrower than its tool bar, whose last button is 印刷.
constexpr double kScreenShare = 0.9;
constexpr double kWidthForHeight = 0.9;

} // namespace

WinnersPreviewDialog::WinnersPreviewDialog(QPrinter* printer, QWidget* parent)
    : QPrintPreviewDialog(printer, parent)
{
    setObjectName(QStringLiteral("printPreview"));
    if (auto* fitWidth = findChild<QAction*>(QStringLiteral("fitWidthAction"))) {
        fitWidth->trigger();
    }
    if (QAction* print = findPrintAction()) {
        print->setShortcut(QKeySequence::Print);
        for (QToolBar* bar : findChildren<QToolBar*>()) {
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(print))) {
                m_printButton = button;
            }
        }
    }
    if (m_printButton != nullptr) {
        m_printButton->setObjectName(QStringLiteral("printButton"));
        // Tool bar buttons take no focus of their own; this one is where the keyboard starts.
        m_printButton->setFocusPolicy(Qt::StrongFocus);
    }
    fitScreen();
    CentreOnParentWhenShown(this);
}

void WinnersPreviewDialog::setVisible(bool visible)
{
    QPrintPreviewDialog::setVisible(visible);
    if (visible && m_printButton != nullptr) {
        m_printButton->setFocus();
    }
}

QAction* WinnersPreviewDialog::findPrintAction() const
{
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : findChildren<QAction*>()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

void WinnersPreviewDialog::fitScreen()
{
    const QScreen* screen =
        parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const int height = static_cast<int>(area.height() * kScreenShare);
    const int width =
        std::min(static_cast<int>(area.width() * kScreenShare),
                 std::max(static_cast<int>(height * kWidthForHeight), sizeHint().width()));
    resize(width, height);
}

} // namespace kasuberu
