#pragma once
// One class of a 宝くじ draw as its results page prints it, on one line of the entry dialog: its
// name, its prize ("7億", "3,000"), its form (組と番号, 組下1ケタと番号, 各組共通の番号, 下Nケタ)
// and its numbers, several separated by spaces, a 組 written before 組 ("22組146504").

#include "draws/lottery_draw.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kasuberu {

class LotteryClassRow : public QWidget
{
    Q_OBJECT
public:
    explicit LotteryClassRow(QWidget* parent = nullptr);

    // The row's place, from 1: its name (classRowN) and what screen readers call its boxes.
    void setPlace(int place);
    LotteryClass lotteryClass() const;
    // The box that holds field (a name, a prize, the numbers or the form).
    QWidget* boxOf(LotteryField field) const;
    // Its boxes in tab order.
    QList<QWidget*> boxes() const;

signals:
    void changed();
    void removeRequested(LotteryClassRow* row);

private:
    QLineEdit* m_nameBox;
    QLineEdit* m_prizeBox;
    QComboBox* m_formBox;
    QLineEdit* m_numbersBox;
    QPushButton* m_removeButton;
};

} // namespace kasuberu
