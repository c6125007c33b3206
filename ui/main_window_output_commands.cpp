// The main window's commands that take the results out of the program: the result list written
// as a comma-separated file or an Excel workbook, and the winners printed.

#include "ui/main_window.h"

#include "draws/claim_texts.h"
#include "export/result_xlsx.h"
#include "print/winners_document.h"
#include "print/winners_painter.h"
#include "report/result_csv.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/message_box.h"
#include "ui/winners_preview_dialog.h"

#include <QDate>
#include <QPrinter>

#include <filesystem>
#include <string>

namespace kasuberu {
namespace {

// The filters of the export's save dialog: the two CSV encodings, and the workbook where this
// build writes one.
const QString kCsvFilters =
    QStringLiteral(u"CSV UTF-8 BOM付き(*.csv)|*.CSV|CSV Shift-JIS(*.csv)|*.CSV");
const QString kXlsxFilter = QStringLiteral(u"|Excel ブック(*.xlsx)|*.XLSX");
constexpr int kCp932Filter = 2;
constexpr int kXlsxFilterIndex = 3;

} // namespace

void MainWindow::exportResults()
{
    if (refuseOutdatedMarks()) {
        return;
    }
    // No fixed suffix: the chosen filter's, .csv or .xlsx.
    FileDialogRequest request{FileDialogKind::Save, QString(), kCsvFilters, 1};
    if (ResultXlsxAvailable()) {
        request.filter += kXlsxFilter;
    }
    int filter = 1;
    const QString chosen = FileDialog::Run(this, request, filter);
    if (chosen.isEmpty()) {
        return;
    }
    // As the system names files, whatever characters the name holds.
    const std::filesystem::path path(chosen.toStdU16String());
    int status = 0;
    if (filter == kXlsxFilterIndex && ResultXlsxAvailable()) {
        XlsxHeading heading;
        if (const std::optional<DrawEntry> draw = shownDraw()) {
            heading = {draw->title, ClaimPeriodText(*draw)};
        }
        status = SaveResultXlsx(path, m_shownView, heading, loadedClassPrizes());
    } else {
        const ResultCsvEncoding encoding =
            filter == kCp932Filter ? ResultCsvEncoding::Cp932 : ResultCsvEncoding::Utf8WithBom;
        status = SaveResultCsv(path, m_shownView, encoding, loadedClassPrizes());
    }
    if (status != 0) {
        MessageBox::WarnWriteFailed(this, path);
    }
}

void MainWindow::printWinners()
{
    if (refuseOutdatedMarks()) {
        return;
    }
    // The winners of the class the list shows, else every winner; the draw's title and claim
    // period when the winning numbers are a shipped draw's, and its prizes when it has them.
    const CalendarDate date = Today();
    WinnersHeading heading{QString(), QString(), QDate(date.year, date.month, date.day)};
    if (const std::optional<DrawEntry> draw = shownDraw()) {
        heading.drawTitle = QString::fromStdString(draw->title);
        heading.claimPeriod = QString::fromStdString(ClaimPeriodText(*draw));
    }
    const WinnersDocument document = CollectWinners(heading, m_shownView, loadedClassPrizes());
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
