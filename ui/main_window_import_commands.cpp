// The main window's import command: a comma-separated file read with progress, then the import
// dialog.

#include "ui/main_window.h"

#include "import/csv_reader.h"
#include "import/ticket_import.h"
#include "ui/import_dialog.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/message_box.h"

#include <QProgressDialog>

#include <filesystem>

namespace kasuberu {
namespace {

// Steps of the progress bar; files are read in chunks, so whole percent steps are enough.
constexpr int kProgressSteps = 100;

// Reads the file at path, showing progress (only when reading takes a while) with a cancel
// button.
CsvTable ReadWithProgress(QWidget* parent, const QString& path, const CsvReadOptions& options)
{
    QProgressDialog progress(QStringLiteral(u"ファイルを読み込んでいます…"),
                             QStringLiteral(u"キャンセル"), 0, kProgressSteps, parent);
    progress.setObjectName(QStringLiteral("importProgress"));
    progress.setWindowTitle(QStringLiteral(u"インポート"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    return ReadCsvFile(std::filesystem::path(path.toStdU16String()), options,
                       [&progress](std::uint64_t done, std::uint64_t total) {
                           if (total > 0) {
                               // setValue also lets the window repaint and the cancel button be
                               // pressed.
                               progress.setValue(static_cast<int>(done * kProgressSteps / total));
                           }
                           return !progress.wasCanceled();
                       });
}

} // namespace

void MainWindow::importTickets()
{
    const QString path = FileDialog::Run(
        this, {FileDialogKind::Open, QStringLiteral("csv"),
               QStringLiteral(u"CSVファイル(*.csv)|*.CSV|すべてのファイル(*.*)|*.*"), 1,
               QStringLiteral(u"インポート")});
    if (path.isEmpty()) {
        return;
    }
    const auto read = [path](QWidget* parent, const CsvReadOptions& options) {
        return ReadWithProgress(parent, path, options);
    };
    CsvTable preview = read(this, PreviewReadOptions(CsvEncodingChoice::Detect));
    if (preview.status == CsvStatus::Cancelled) {
        return;
    }
    if (preview.status != CsvStatus::Ok) {
        MessageBox::Warn(this, ImportDialog::problemText(preview));
        return;
    }
    // As after opening a search-data file.
    ImportDialog dialog(
        std::move(preview), read, [this] { fillResultList(ResultView::AllTickets(false)); }, this);
    dialog.exec();
}

} // namespace kasuberu
