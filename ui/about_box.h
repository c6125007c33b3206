#pragma once
// The about box (TForm2): the program's icon, name and version, and an OK button.

#include "ui/toolkit/modal_result_dialog.h"

namespace kasuberu {

class TForm2 : public ModalResultDialog
{
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    void Button1Click();
};

} // namespace kasuberu
