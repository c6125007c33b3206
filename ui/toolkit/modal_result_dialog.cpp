#include "ui/toolkit/modal_result_dialog.h"

#include "ui/toolkit/program_look.h"
#include "ui/toolkit/window_placement.h"

#include <QKeyEvent>

namespace kasuberu {

ModalResultDialog::ModalResultDialog(QWidget* parent) : QDialog(parent)
{
    ApplyProgramLook(this);
    CentreOnParentWhenShown(this);
}

void ModalResultDialog::accept()
{
    done(ResultOk);
}

void ModalResultDialog::reject()
{
    done(ResultCancel);
}

void ModalResultDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject on Escape; the old design's dialogs close only through their buttons
    // and the close box.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_escapeCancels) {
            reject();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kasuberu
