#pragma once
// Building blocks of the program's dialogs: the fixed frame, and controls created with their
// object name (which tests find them by) and their place in the client area.

#include <QRect>
#include <QString>

#include <initializer_list>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace kasuberu {

class Cp932LineEdit;

// Fixed size, a title bar with the system menu and the close box only.
void SetFixedDialogFrame(QDialog* dialog, int clientWidth, int clientHeight);

// Sets the tab order of the widgets, first to last.
void SetTabOrder(std::initializer_list<QWidget*> widgets);

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption,
                       const QRect& geometry);
QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);
// A one-line box limited to maxBytes code page 932 bytes, the buddy of label (if any), which
// names it for screen readers.
Cp932LineEdit* AddBox(QWidget* parent, const char* name, int maxBytes, const QRect& geometry,
                      QLabel* label);

} // namespace kasuberu
