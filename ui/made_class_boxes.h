#pragma once
// A class made from the 1等's numbers (前後賞, 組違い賞) in the 宝くじ dialog: a check box, on
// unless the user turns it off, and its prize as the results page prints it.

#include "draws/lottery_draw.h"

#include <QString>

class QCheckBox;
class QLineEdit;
class QWidget;

namespace kasuberu {

class MadeClassBoxes
{
public:
    // Adds the check box (captioned caption, named checkName) and the prize box (prizeName) at
    // (x, y) in parent.
    MadeClassBoxes(QWidget* parent, const QString& caption, const char* checkName,
                   const char* prizeName, int x, int y);

    // On, no prize.
    void clear();
    MadeClass read() const;

    QCheckBox* check() const { return m_check; }
    QLineEdit* prize() const { return m_prize; }

private:
    QCheckBox* m_check;
    QLineEdit* m_prize;
};

} // namespace kasuberu
