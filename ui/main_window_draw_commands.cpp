// The main window's part of the shipped draws: choosing one to load, and its claim period in the
// status bar and after a search.

#include "ui/main_window.h"

#include "draws/claim_texts.h"
#include "draws/draws_folder.h"
#include "ui/draw_picker_dialog.h"
#include "ui/toolkit/message_box.h"

#include <QLabel>
#include <QStatusBar>

#include <system_error>

namespace kasuberu {

void MainWindow::createClaimStatus()
{
    m_claimStatus = new QLabel(statusBar());
    m_claimStatus->setObjectName(QStringLiteral("claimStatusLabel"));
    statusBar()->addWidget(m_claimStatus, 1);
}

void MainWindow::setDrawsFolder(const std::filesystem::path& folder)
{
    m_drawsFolder = folder;
}

void MainWindow::setToday(const CalendarDate& today)
{
    m_today = today;
    showClaimStatus();
}

std::filesystem::path MainWindow::drawsFolder() const
{
    return m_drawsFolder.empty() ? FindDrawsFolder(ProgramFolder()) : m_drawsFolder;
}

CalendarDate MainWindow::today() const
{
    return m_today ? *m_today : LocalToday();
}

bool MainWindow::readDrawCatalogue(DrawCatalogue& catalogue, QString& error) const
{
    const std::filesystem::path folder = drawsFolder();
    std::string reason;
    if (folder.empty()) {
        error = QStringLiteral(u"同梱の当選番号が見つかりません。");
        return false;
    }
    if (!LoadDrawCatalogue(folder, catalogue, reason)) {
        error = QStringLiteral(u"同梱の当選番号の一覧を読み込めません。\n") +
                QString::fromStdString(reason);
        return false;
    }
    if (catalogue.entries.empty()) {
        error = QStringLiteral(u"同梱の当選番号が見つかりません。");
        return false;
    }
    return true;
}

bool MainWindow::isInDrawsFolder(const std::filesystem::path& path) const
{
    const std::filesystem::path folder = drawsFolder();
    std::error_code ec;
    return !folder.empty() && std::filesystem::equivalent(path.parent_path(), folder, ec);
}

void MainWindow::chooseDraw()
{
    // Checked before the save question, so that nothing is asked for a list that cannot open.
    DrawCatalogue catalogue;
    QString error;
    if (!readDrawCatalogue(catalogue, error)) {
        MessageBox::Warn(this, error);
        return;
    }
    openWinningNumbersFrom([&] {
        const DrawEntry* entry = m_drawPicker->choose(catalogue, today());
        return entry != nullptr ? DrawFilePath(catalogue, *entry) : std::filesystem::path();
    });
}

void MainWindow::setWinningSource(const std::filesystem::path& file)
{
    m_loadedDraw.reset();
    DrawCatalogue catalogue;
    QString error;
    // A file from anywhere else, or no catalogue to tell by, is simply no shipped draw.
    if (!file.empty() && readDrawCatalogue(catalogue, error)) {
        if (const DrawEntry* entry = FindDrawByFile(catalogue, file)) {
            m_loadedDraw = *entry;
            m_loadedDrawNumbers = FillWinningRows(0);
        }
    }
    showClaimStatus();
}

std::optional<DrawEntry> MainWindow::shownDraw() const
{
    std::optional<DrawEntry> draw = m_loadedDraw;
    // Numbers typed in over a shipped draw still belong to its claim period.
    if (draw && FillWinningRows(0) != m_loadedDrawNumbers) {
        draw->title += kEditedDrawMark;
    }
    return draw;
}

void MainWindow::showClaimStatus()
{
    const std::optional<DrawEntry> draw = shownDraw();
    m_claimStatus->setText(draw ? QString::fromStdString(ClaimStatusText(*draw, today()))
                                : QString());
}

QString MainWindow::claimReminder() const
{
    return m_loadedDraw ? QString::fromStdString(ClaimReminderLine(*m_loadedDraw, today()))
                        : QString();
}

} // namespace kasuberu
