#include "ui/toolkit/activated_dialog.h"

#include <QShowEvent>

namespace kasuberu {

void ActivatedDialog::showEvent(QShowEvent* event)
{
    ModalResultDialog::showEvent(event);
    // A window system's own show (restoring from minimised) is no new opening.
    if (!event->spontaneous()) {
        FormActivate();
    }
}

} // namespace kasuberu
