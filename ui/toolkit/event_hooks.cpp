#include "ui/toolkit/event_hooks.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>

#include <utility>

namespace kasuberu {
namespace {

// Watches one object for the events that a predicate picks and runs the handler instead.
class EventHook : public QObject
{
public:
    EventHook(QObject* watched, std::function<bool(QEvent*)> picks, std::function<void()> handler)
        : QObject(watched), m_picks(std::move(picks)), m_handler(std::move(handler))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_picks(event)) {
            m_handler();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QEvent*)> m_picks;
    std::function<void()> m_handler;
};

bool IsEnterKey(QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool IsDoubleClick(QEvent* event)
{
    return event->type() == QEvent::MouseButtonDblClick;
}

} // namespace

void OnEnterKey(QWidget* widget, std::function<void()> handler)
{
    new EventHook(widget, IsEnterKey, std::move(handler));
}

void OnDoubleClick(QAbstractItemView* view, std::function<void()> handler)
{
    // The first click of the two has already selected its row, so the handler sees it; the
    // view does not get the double-click, which would select again in a list just rebuilt.
    new EventHook(view->viewport(), IsDoubleClick, std::move(handler));
}

} // namespace kasuberu
