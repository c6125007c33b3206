/*
 * Pairs a check box with a prize box that it enables or disables, both owned by the parent widget,
 * and reads them into a MadeClass whose prize is still unparsed text.
 */
#include "ui/made_class_boxes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>

namespace kasuberu {

MadeClassBoxes::MadeClassBoxes(QWidget* parent, const QString& caption, const char* checkName,
                               const char* prizeName, int x, int y)
{
    m_check = new QCheckBox(caption, parent);
    m_check->setObjectName(QLatin1String(checkName));
    m_check->setGeometry(x, y, 120, 24);
    m_prize = new QLineEdit(parent);
    m_prize->setObjectName(QLatin1String(prizeName));
    m_prize->setMaxLength(20);
    m_prize->setGeometry(x + 124, y, 90, 24);
    QString named = caption;
    // Drops the menu-style mnemonic, so a caption 前後賞(&Z) gives the accessible name 前後賞の賞金.
    named.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    m_prize->setAccessibleName(named + QStringLiteral(u"の賞金"));
    // A class turned off has no prize to type.
    QObject::connect(m_check, &QCheckBox::toggled, m_prize, &QLineEdit::setEnabled);
    clear();
}

void MadeClassBoxes::clear()
{
    // If the box was off, this emits toggled, which enables the prize box again.
    m_check->setChecked(true);
    m_prize->clear();
}

MadeClass MadeClassBoxes::read() const
{
    // A class turned off still returns its typed prize, since disabling the box keeps the text.
    return MadeClass{m_check->isChecked(), m_prize->text().trimmed().toStdString()};
}

} // namespace kasuberu
