#pragma once
// A status-bar text that names things (draws) between words that must stay readable (the claim
// period, the days left). When the label is too narrow for the whole text, only the names are
// cut, each ending in "…"; the whole text is the label's text (what screen readers read) and
// its tooltip. It never asks for more width than the window has.

#include <QLabel>
#include <QStringList>

namespace kasuberu {

class StatusTextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit StatusTextLabel(QWidget* parent = nullptr);

    // Shows text, in which names are the parts that may be cut; they are found in text in their
    // order. note, when not empty, follows the whole text in the tooltip on a line of its own.
    void setNamedText(const QString& text, const QStringList& names, const QString& note = {});
    // The text as it shows at the label's present width.
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The text in parts, kept and cut by turns: a part to keep first (perhaps empty).
    QStringList m_parts;
};

} // namespace kasuberu
