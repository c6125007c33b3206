#include "app/first_paint_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kasuberu {
namespace {

class FirstPaintExit : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so that the rest of the window is painted and flushed first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

void ExitAfterFirstPaintIfAsked(QWidget* window)
{
    if (qEnvironmentVariableIntValue("KASUBERU_EXIT_AFTER_FIRST_PAINT") == 1) {
        window->installEventFilter(new FirstPaintExit(window));
    }
}

} // namespace kasuberu
