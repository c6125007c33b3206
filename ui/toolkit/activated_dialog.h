#pragma once
// A dialog with the program's modal results whose FormActivate runs each time it is shown, so
// that it sets itself up anew for every opening.

#include "ui/toolkit/modal_result_dialog.h"

namespace kasuberu {

class ActivatedDialog : public ModalResultDialog
{
    Q_OBJECT
public:
    using ModalResultDialog::ModalResultDialog;

    virtual void FormActivate() = 0;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace kasuberu
