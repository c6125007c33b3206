#include "ui/toolkit/activated_dialog.h"

#include <QKeyEvent>
#include <QShowEvent>

namespace kasuberu {

void ActivatedDialog::showEvent(QShowEvent* event)
{
    ModalResultDialog::showEvent(event);
    // A window system's own show (restoring from minimised) is no new opening.
    if (!event->spontaneous()) {
        prepareForOpening();
    }
}

void ActivatedDialog::keyPressEvent(QKeyEvent* event)
{
    // Only what no control took arrives here; QDialog would press a default button with it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    ModalResultDialog::keyPressEvent(event);
}

} // namespace kasuberu
