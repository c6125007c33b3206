#pragma once
// The about box: the program's icon, name and version, and an OK button.

#include "ui/toolkit/modal_result_dialog.h"

namespace kasuberu {

class AboutBox : public ModalResultDialog
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
};

} // namespace kasuberu
