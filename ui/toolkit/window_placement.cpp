#include "ui/toolkit/window_placement.h"

#include "ui/toolkit/event_hooks.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kasuberu {
namespace {

// The window manager's frame around a shown window's contents.
QMargins FrameMargins(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

int Clamp(int start, int length, int areaStart, int areaLength)
{
    // A window larger than the area keeps its top-left corner inside it.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

void CentreOnParent(QWidget* window)
{
    const QWidget* parent =
        window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
    if (parent == nullptr) {
        return;
    }
    // The window's own frame is not drawn yet on its first showing, nor known for certain while
    // it is hidden; the window manager frames both alike, so it is taken to be the parent's.
    const QMargins frame = FrameMargins(*parent);
    QRect outer(QPoint(), window->size().grownBy(frame));
    outer.moveCenter(parent->frameGeometry().center());
    const QRect area = parent->screen()->availableGeometry();
    outer.moveTopLeft({Clamp(outer.left(), outer.width(), area.left(), area.width()),
                       Clamp(outer.top(), outer.height(), area.top(), area.height())});
    window->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), window->size()));
}

void CentreOnParentWhenShown(QWidget* window)
{
    OnShow(window, [window] { CentreOnParent(window); });
}

} // namespace kasuberu
