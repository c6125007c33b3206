#pragma once
// A dialog with the program's modal results: exec() gives 1 (OK) when the dialog commits and
// 2 (Cancel) when it is cancelled or closed with the close box. Escape does nothing unless the
// dialog asks for it to cancel. It opens centred on its parent window.

#include <QDialog>

namespace kasuberu {

class ModalResultDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ResultOk = 1;
    static constexpr int ResultCancel = 2;

    explicit ModalResultDialog(QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

protected:
    // Escape cancels, as in every dialog but the about box, which keeps the old design's
    // Escape that does nothing.
    void cancelOnEscape() { m_escapeCancels = true; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_escapeCancels = false;
};

} // namespace kasuberu
