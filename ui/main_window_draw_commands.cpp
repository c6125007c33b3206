// The main window's part of the draws, shipped and the user's own: choosing one to load, typing
// a year's postcard numbers or a 宝くじ draw in, the claim period in the status bar and after a
// search, and the deadline reminder at start-up.

#include "ui/main_window.h"

#include "draws/claim_texts.h"
#include "draws/draws_folder.h"
#include "draws/lottery_draw.h"
#include "draws/postcard_draw.h"
#include "report/cp932_codec.h"
#include "ui/draw_picker_dialog.h"
#include "ui/lottery_entry_dialog.h"
#include "ui/postcard_entry_dialog.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/status_text_label.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>

#include <algorithm>
#include <system_error>
#include <utility>

namespace kasuberu {

void MainWindow::createClaimStatus()
{
    m_searchAgainNote = new QLabel(statusBar());
    m_searchAgainNote->setObjectName(QStringLiteral("searchAgainLabel"));
    m_searchAgainNote->hide();
    statusBar()->addWidget(m_searchAgainNote);
    m_claimStatus = new StatusTextLabel(statusBar());
    m_claimStatus->setObjectName(QStringLiteral("claimStatusLabel"));
    statusBar()->addWidget(m_claimStatus, 1);
    m_prizeTotal = new QLabel(statusBar());
    m_prizeTotal->setObjectName(QStringLiteral("prizeTotalLabel"));
    // Cut rather than widen the window; the whole text is in the tooltip.
    m_prizeTotal->setMinimumWidth(1);
    m_prizeTotal->hide();
    statusBar()->addWidget(m_prizeTotal);
    m_deadlineReminder = new StatusTextLabel(statusBar());
    m_deadlineReminder->setObjectName(QStringLiteral("deadlineReminderLabel"));
    m_deadlineReminder->installEventFilter(this);
    m_deadlineReminder->hide();
    statusBar()->addWidget(m_deadlineReminder, 1);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_deadlineReminder && event->type() == QEvent::MouseButtonDblClick) {
        loadRemindedDraw();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::setDrawsFolder(const std::filesystem::path& folder)
{
    m_drawsFolder = folder;
}

std::filesystem::path MainWindow::drawsFolder() const
{
    return m_drawsFolder.empty() ? FindDrawsFolder(ProgramFolder()) : m_drawsFolder;
}

ListedDraws MainWindow::loadDraws() const
{
    return LoadListedDraws(drawsFolder(), UserDrawsFolder());
}

QString MainWindow::shippedListFault(const ListedDraws& draws)
{
    if (draws.shippedList == ShippedList::Unreadable) {
        return QStringLiteral(u"同梱の当選番号の一覧を読み込めません。\n") +
               QString::fromStdString(draws.shippedError);
    }
    if (draws.shippedList == ShippedList::Missing || draws.shipped.entries.empty()) {
        return QStringLiteral(u"同梱の当選番号が見つかりません。");
    }
    return {};
}

std::optional<DrawEntry> MainWindow::findListedDraw(const std::filesystem::path& file) const
{
    // A file from anywhere else, or no catalogue to tell by, is simply no listed draw.
    const ListedDraws draws = loadDraws();
    const DrawEntry* entry = FindListedDrawByFile(draws.shipped, draws.user.catalogue, file);
    return entry != nullptr ? std::optional<DrawEntry>(*entry) : std::nullopt;
}

bool MainWindow::isInDrawsFolder(const std::filesystem::path& path) const
{
    std::filesystem::path folder = drawsFolder();
    // "draws/" is the folder "draws", which std::filesystem::equivalent does not see on Windows.
    if (!folder.has_filename()) {
        folder = folder.parent_path();
    }
    std::error_code ec;
    return !folder.empty() && std::filesystem::equivalent(path.parent_path(), folder, ec);
}

void MainWindow::chooseDraw()
{
    // Checked before the save question, so that nothing is asked for a list that cannot open.
    ListedDraws draws = loadDraws();
    const QString error = shippedListFault(draws);
    if (!error.isEmpty() && draws.user.catalogue.entries.empty()) {
        MessageBox::Warn(this, error);
        return;
    }
    // The lines of the user's catalogue that were skipped are named; the list still opens.
    QString faults;
    if (!draws.userRead || !draws.user.faults.empty()) {
        faults = draws.userRead
                     ? QStringLiteral(u"自分で入力した当選番号の一覧に読めない行が"
                                      u"あります。その行は一覧に出しません。")
                     : QStringLiteral(u"自分で入力した当選番号の一覧を読み込めません。\n") +
                           QString::fromStdString(draws.userError);
        for (const std::string& fault : draws.user.faults) {
            faults += QLatin1Char('\n') + QString::fromStdString(fault);
        }
    }
    // So are the prizes files that could not be read; their draws are listed without prizes.
    if (!draws.prizeFaults.empty()) {
        faults += (faults.isEmpty() ? QString() : QStringLiteral("\n")) +
                  QStringLiteral(u"賞品の一覧を読めない回があります。その回は賞品なしで出します。");
        for (const std::string& fault : draws.prizeFaults) {
            faults += QLatin1Char('\n') + QString::fromStdString(fault);
        }
    }
    if (!faults.isEmpty()) {
        MessageBox::Warn(this, faults);
    }
    openWinningNumbersFrom([&] {
        const DrawEntry* entry = m_drawPicker->choose(draws.shipped, draws.user, Today());
        followUserDrawChanges(draws.user);
        // The reminder may name a draw the user just changed or removed.
        showDeadlineReminder();
        if (entry == nullptr) {
            return std::filesystem::path();
        }
        return ListedDrawFilePath(draws.shipped, draws.user.catalogue, *entry);
    });
}

void MainWindow::enterPostcardDraw()
{
    // The save question comes before the dialog, as with 当選番号を選ぶ…: a save that then does
    // not happen must not throw away numbers the user has just typed.
    openWinningNumbersFrom([&] {
        const std::optional<PostcardDraw> draw = m_postcardEntryDialog->ask(Today().year);
        if (!draw) {
            return std::filesystem::path();
        }
        DrawEntry entry = PostcardEntry(*draw);
        return keepTypedDraw(entry, "otoshidama", PostcardWinningFile(*draw, Utf8ToCp932));
    });
}

void MainWindow::enterLotteryDraw()
{
    // As with the postcard numbers, the save question comes first.
    openWinningNumbersFrom([&] {
        const std::optional<LotteryDraw> draw = m_lotteryEntryDialog->ask();
        if (!draw) {
            return std::filesystem::path();
        }
        DrawEntry entry = LotteryEntry(*draw);
        // The prizes in the order of the prize list, which the window's totals follow.
        const std::map<std::string, std::int64_t> prizes = LotteryPrizes(*draw);
        for (const PrizeListClass& cls : LotteryPrizeList(*draw)) {
            if (const auto prize = prizes.find(cls.name); prize != prizes.end()) {
                entry.prizes.push_back(ClassPrize{cls.name, Prize{prize->second, {}}});
            }
        }
        return keepTypedDraw(entry, "takarakuji", LotteryWinningFile(*draw, Utf8ToCp932));
    });
}

std::filesystem::path MainWindow::keepTypedDraw(DrawEntry& entry, const char* stem,
                                                std::string bytes)
{
    std::string reason;
    const std::filesystem::path folder = UserDrawsFolder();
    if (!SaveNewUserDraw(folder, loadDraws().shipped, stem, entry, DrawFileBytes(std::move(bytes)),
                         reason)) {
        MessageBox::Warn(this, QStringLiteral(u"当選番号を保存できません。\n") +
                                   QString::fromStdString(reason));
        return std::filesystem::path();
    }
    return folder / entry.file;
}

void MainWindow::showDeadlineReminder()
{
    const ListedDraws draws = loadDraws();
    std::vector<const DrawEntry*> all;
    for (const DrawCatalogue* list : {&draws.shipped, &draws.user.catalogue}) {
        for (const DrawEntry& entry : list->entries) {
            all.push_back(&entry);
        }
    }
    const CalendarDate day = Today();
    const std::vector<const DrawEntry*> remind = DrawsToRemind(all, day);
    m_remindedDraw = remind.empty()
                         ? std::filesystem::path()
                         : ListedDrawFilePath(draws.shipped, draws.user.catalogue, *remind.front());
    QStringList titles;
    for (const DrawEntry* entry : remind) {
        titles.append(QString::fromStdString(entry->title));
    }
    m_deadlineReminder->setNamedText(QString::fromStdString(DeadlineReminderText(remind, day)),
                                     titles,
                                     QStringLiteral(u"ダブルクリックでこの回を読み込みます"));
    m_loadRemindedAction->setEnabled(!remind.empty());
    showOneStatusText();
}

void MainWindow::loadRemindedDraw()
{
    if (m_remindedDraw.empty()) {
        return;
    }
    const std::filesystem::path file = m_remindedDraw;
    openWinningNumbersFrom([&] { return file; });
}

void MainWindow::setWinningSource(const std::filesystem::path& file)
{
    m_loadedDraw = file.empty() ? std::nullopt : findListedDraw(file);
    if (m_loadedDraw) {
        m_loadedDrawNumbers = FillWinningRows(0);
    }
    showClaimStatus();
}

void MainWindow::followUserDrawChanges(const UserDraws& user)
{
    if (!m_loadedDraw || !m_loadedDraw->own) {
        return;
    }
    const std::vector<DrawEntry>& entries = user.catalogue.entries;
    const auto listed = std::find_if(entries.begin(), entries.end(), [&](const DrawEntry& entry) {
        return entry.file == m_loadedDraw->file;
    });
    if (listed == entries.end()) {
        m_loadedDraw.reset();
    } else {
        m_loadedDraw = *listed;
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
    if (draw) {
        m_claimStatus->setNamedText(QString::fromStdString(ClaimStatusText(*draw, Today())),
                                    {QString::fromStdString(draw->title)});
    } else {
        m_claimStatus->setNamedText(QString(), {});
    }
    showOneStatusText();
    showWhetherMarksAreOutdated();
    showPrizeTotal();
}

void MainWindow::showOneStatusText()
{
    const bool drawShown = !m_claimStatus->text().isEmpty();
    m_claimStatus->setVisible(drawShown);
    m_deadlineReminder->setVisible(!drawShown && !m_deadlineReminder->text().isEmpty());
}

QString MainWindow::claimReminder() const
{
    return m_loadedDraw ? QString::fromStdString(ClaimReminderLine(*m_loadedDraw, Today()))
                        : QString();
}

} // namespace kasuberu
