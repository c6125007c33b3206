/*
 * Joins a class's name, its prize and each "group / number" pair with full-width spaces; an empty
 * prize is left out, so no double gap appears.
 */
#include "ui/prize_list_preview.h"

#include <QStringList>

namespace kasuberu {

QString PrizeListPreviewLine(const PrizeListClass& cls, const QString& prize)
{
    QStringList parts{QString::fromStdString(cls.name)};
    if (!prize.isEmpty()) {
        parts.append(prize);
    }
    for (const auto& [group, number] : cls.pairs) {
        parts.append(QString::fromStdString(group) + QStringLiteral(" / ") +
                     QString::fromStdString(number));
    }
    return parts.join(QStringLiteral(u"　"));
}

} // namespace kasuberu
