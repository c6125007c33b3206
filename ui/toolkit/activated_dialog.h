#pragma once
// A dialog with the program's modal results whose prepareForOpening runs each time it is
// shown, so that it sets itself up anew for every opening. It has no default button: Enter presses
// the focused button, goes to the handler of a control that takes it, and does nothing elsewhere.

#include "ui/toolkit/modal_result_dialog.h"

namespace kasuberu {

class ActivatedDialog : public ModalResultDialog
{
    Q_OBJECT
public:
    using ModalResultDialog::ModalResultDialog;

    virtual void prepareForOpening() = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kasuberu
