#include "ui/toolkit/status_text_label.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace kasuberu {

StatusTextLabel::StatusTextLabel(QWidget* parent) : QLabel(parent)
{
}

void StatusTextLabel::setNamedText(const QString& text, const QStringList& names,
                                   const QString& note)
{
    m_parts.clear();
    qsizetype from = 0;
    for (const QString& name : names) {
        const qsizetype at = text.indexOf(name, from);
        if (name.isEmpty() || at < 0) {
            continue;
        }
        m_parts << text.mid(from, at - from) << name;
        from = at + name.size();
    }
    m_parts << text.mid(from);
    setText(text);
    setToolTip(note.isEmpty() || text.isEmpty() ? text : text + QLatin1Char('\n') + note);
    update();
}

QString StatusTextLabel::shownText() const
{
    const QFontMetrics metrics = fontMetrics();
    int free = contentsRect().width();
    std::vector<int> nameWidths;
    for (qsizetype i = 0; i < m_parts.size(); ++i) {
        const int width = metrics.horizontalAdvance(m_parts[i]);
        if (i % 2 == 1) {
            nameWidths.push_back(width);
        } else {
            free -= width;
        }
    }
    // The width left for the names is shared out, the narrowest first: a short name is shown
    // whole and leaves what it does not need to the longer ones.
    std::vector<std::size_t> order(nameWidths.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return nameWidths[a] < nameWidths[b]; });
    std::vector<int> allowed(nameWidths.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        const int share = std::max(0, free) / static_cast<int>(order.size() - k);
        allowed[order[k]] = std::min(nameWidths[order[k]], share);
        free -= allowed[order[k]];
    }
    QString shown;
    for (qsizetype i = 0; i < m_parts.size(); ++i) {
        shown += i % 2 == 1 ? metrics.elidedText(m_parts[i], Qt::ElideRight,
                                                 allowed[static_cast<std::size_t>(i / 2)])
                            : m_parts[i];
    }
    return shown;
}

QSize StatusTextLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

void StatusTextLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

} // namespace kasuberu
