/*
 * Sets up dialog windows and creates their controls at fixed positions, without layouts. Each
 * control is made as a child of the given parent, which deletes it, so callers use the returned
 * pointer without owning it.
 */
#include "ui/toolkit/dialog_controls.h"

#include "ui/toolkit/cp932_line_edit.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace kasuberu {

void SetFixedDialogFrame(QDialog* dialog, int clientWidth, int clientHeight)
{
    // Replaces all the window flags, which hides a window already on screen, so this belongs
    // before the dialog is shown. CustomizeWindowHint turns off the default decorations, leaving
    // those named here.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(clientWidth, clientHeight);
}

void SetTabOrder(std::initializer_list<QWidget*> widgets)
{
    // Qt links two widgets at a time: A, B, C becomes A to B, then B to C. A list of one or none
    // changes nothing.
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption,
                       const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

Cp932LineEdit* AddBox(QWidget* parent, const char* name, int maxBytes, const QRect& geometry,
                      QLabel* label)
{
    auto* box = new Cp932LineEdit(maxBytes, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    if (label != nullptr) {
        label->setBuddy(box);
    }
    return box;
}

} // namespace kasuberu
