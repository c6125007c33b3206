#include "ui/toolkit/modal_result_dialog.h"

#include "ui/toolkit/program_look.h"

#include <QKeyEvent>
#include <QPushButton>

namespace kasuberu {

ModalResultDialog::ModalResultDialog(QWidget* parent) : QDialog(parent)
{
    ApplyProgramLook(this);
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
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_cancelButton != nullptr) {
            m_cancelButton->click();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kasuberu
