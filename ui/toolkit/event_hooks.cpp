#include "ui/toolkit/event_hooks.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>

#include <utility>

namespace kasuberu {
namespace {

// Watches one object for the events that a predicate picks and runs the handler: instead of the
// object's own handling, before it, or after it.
class EventHook : public QObject
{
public:
    enum Delivery
    {
        Instead,
        Before,
        After
    };

    EventHook(QObject* watched, std::function<bool(QEvent*)> picks, std::function<void()> handler,
              Delivery delivery = Instead)
        : QObject(watched), m_picks(std::move(picks)), m_handler(std::move(handler)),
          m_delivery(delivery)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_picks(event)) {
            return QObject::eventFilter(watched, event);
        }
        if (m_delivery == After) {
            watched->event(event);
        }
        m_handler();
        // Delivered already (After), or taken (Instead): the object must not see it again.
        return m_delivery != Before;
    }

private:
    std::function<bool(QEvent*)> m_picks;
    std::function<void()> m_handler;
    Delivery m_delivery;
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

bool IsResize(QEvent* event)
{
    return event->type() == QEvent::Resize;
}

// The program's own show; a window system's (restoring a minimised window) is no new opening.
bool IsShownByTheProgram(QEvent* event)
{
    return event->type() == QEvent::Show && !event->spontaneous();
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

void OnResize(QWidget* widget, std::function<void()> handler)
{
    new EventHook(widget, IsResize, std::move(handler), EventHook::Before);
}

void OnShow(QWidget* widget, std::function<void()> handler)
{
    new EventHook(widget, IsShownByTheProgram, std::move(handler), EventHook::After);
}

} // namespace kasuberu
