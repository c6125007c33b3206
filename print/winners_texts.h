#pragma once
// The printed list's own texts.

#include "report/prize_texts.h"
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
// A 宝くじ's prizes are claimed at a 売り場 or a bank, not a post office.
inline const QString kLotteryReminderHeading = QStringLiteral(u"当せん金の受け取り");
inline const QString kLotteryReminderPlace =
    QStringLiteral(u"・受け取る場所は当せん金1本ごとの金額で決まります（等級ごとに記載）");
inline const QString kLotteryReminderIdentification = QStringLiteral(
    u"・50万円以上の当せん金には本人確認書類（運転免許証、マイナンバーカードなど）が必要です");
inline const QString kSectionHeading = QStringLiteral(u"%1（%2本）");
inline const QString kSectionPrize = QStringLiteral(u"%1　%2"); // the heading, then the prize
inline const QString kClaimPlaceText = QStringLiteral(u"受け取り場所　%1");
inline const QString kHoldersHeading = QStringLiteral(u"名前ごとの合計");
inline const QString kSectionContinued = QStringLiteral(u"%1（続き）");
inline const QString kPageNumber = QStringLiteral(u"%1 / %2");
inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
// The result list's column captions.
inline QString ColumnCaption(ResultColumn column)
{
    return FromUtf8(ResultColumnCaption(column));
}
inline const QString kRowNumberColumn = ColumnCaption(ResultColumn::RowNumber);
inline const QString kNameColumn = ColumnCaption(ResultColumn::Name);
inline const QString kGroupColumn = ColumnCaption(ResultColumn::Group);
inline const QString kNumberColumn = ColumnCaption(ResultColumn::Number);
inline const QString kPrizeColumn = FromUtf8(kPrizeColumnCaption);
inline const QString kPrizeInKindColumn = QStringLiteral(u"賞品");

} // namespace kasuberu
