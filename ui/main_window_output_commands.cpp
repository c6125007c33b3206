// The main window's commands that take the results out of the program: the result list written
// as a comma-separated file, and the winners printed.

#include "ui/main_window.h"

#include "draws/claim_texts.h"
#include "print/winners_document.h"
#include "print/winners_painter.h"
#include "report/result_csv.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/message_box.h"
#include "ui/winners_preview_dialog.h"

#include <QDate>
#include <QFile>
#include <QPrinter>

namespace kasuberu {
namespace {

// The filters of the export's save dialog, in the order of the encodings they choose.
const QString kExportFilter =
    QStringLiteral(u"CSV UTF-8 BOM付き(*.csv)|*.CSV|CSV Shift-JIS(*.csv)|*.CSV");

} // namespace

void MainWindow::exportResults()
{
    int filter = 1;
    const QString path = FileDialog::Run(
        this, {FileDialogKind::Save, QStringLiteral("csv"), kExportFilter, 1}, filter);
    if (path.isEmpty()) {
        return;
    }
    const ResultCsvEncoding encoding =
        filter == 2 ? ResultCsvEncoding::Cp932 : ResultCsvEncoding::Utf8WithBom;
    if (SaveResultCsv(QFile::encodeName(path).constData(), m_shownMode, m_shownArgument,
                      encoding) != 0) {
        MessageBox::Warn(this, QStringLiteral(u"書き込みができません"));
    }
}

void MainWindow::printWinners()
{
    // The winners of one class when the list shows one class, else every winner; the draw's
    // title and claim period when the winning numbers are a shipped draw's.
    const int onlyClass = m_shownMode == 2 ? m_shownArgument : -1;
    const CalendarDate date = today();
    WinnersHeading heading{QString(), QString(), QDate(date.year, date.month, date.day)};
    if (const std::optional<DrawEntry> draw = shownDraw()) {
        heading.drawTitle = QString::fromStdString(draw->title);
        heading.claimPeriod = QString::fromStdString(ClaimPeriodText(*draw));
    }
    const WinnersDocument document = CollectWinners(heading, onlyClass);
    if (document.sections.empty()) {
        MessageBox::Warn(
            this,
            QStringLiteral(u"印刷する当たりがありません。当たり番号検索の後に印刷してください"));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral(u"当たり一覧"));
    WinnersPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&document](QPrinter* target) { PaintWinners(document, *target); });
    preview.exec();
}

} // namespace kasuberu
