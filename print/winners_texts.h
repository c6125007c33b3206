#pragma once
// The printed list's own texts.

#include "report/result_columns.h"

#include <QString>

#include <string_view>

namespace kasuberu {

inline const QString kWinnersListTitle = QStringLiteral(u"当たり一覧");
inline const QString kPrintedOnText = QStringLiteral(u"印刷日 %1");
inline const QString kPrintedDateFormat = QStringLiteral(u"yyyy年M月d日");
inline const QString kClaimPeriodText = QStringLiteral(u"引換期間 %1");
inline const QString kReminderHeading = QStringLiteral(u"郵便局へ持っていくもの");
inline const QString kReminderCard =
    QStringLiteral(u"・当たったはがき（切り取らずに、1枚まるごと）");
inline const QString kReminderIdentification =
    QStringLiteral(u"・本人確認書類（運転免許証、マイナンバーカードなど）");
inline const QString kSectionHeading = QStringLiteral(u"%1（%2本）");
inline const QString kSectionContinued = QStringLiteral(u"%1（続き）");
inline const QString kPageNumber = QStringLiteral(u"%1 / %2");
// The result list's column captions.
inline QString ColumnCaption(ResultColumn column)
{
    const std::string_view caption = ResultColumnCaption(column);
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}
inline const QString kRowNumberColumn = ColumnCaption(ResultColumn::RowNumber);
inline const QString kNameColumn = ColumnCaption(ResultColumn::Name);
inline const QString kGroupColumn = ColumnCaption(ResultColumn::Group);
inline const QString kNumberColumn = ColumnCaption(ResultColumn::Number);

} // namespace kasuberu
