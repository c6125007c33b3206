/*
 * Shows a UTF-8 HTML help file beside a contents tree and a filterable index, both derived from
 * the loaded document itself. Entries in either list carry a character position in that document,
 * and choosing one leads to showPosition, which scrolls the text there. A position fits only the
 * document it was taken from, so openFile rebuilds both lists after loading the text. The index
 * view looks at its entries through a proxy model, so its row numbers are those of the filtered
 * list.
 */
#include "ui/help_window.h"

#include <QAbstractTextDocumentLayout>
#include <QCollator>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace kasuberu {

namespace {

// The item data role under which the tree and the index both keep an entry's position in the text.
constexpr int PositionRole = Qt::UserRole;

struct IndexEntry
{
    QString term;
    int position;
};

// The headings and the marked terms of the document, each term once at its first place.
std::vector<IndexEntry> collectIndexEntries(const QTextDocument& document)
{
    // An anchor named with this prefix marks an index term: "idx:abc" adds the term "abc" at the
    // anchor's place. Other anchors are ignored.
    const QString termPrefix = QStringLiteral("idx:");
    std::vector<IndexEntry> entries;
    QSet<QString> seen;
    // Headings and marked terms share one set, so a term that is both gets a single entry. Empty
    // terms are dropped, and the comparison is exact, so terms that differ in case stay apart.
    const auto add = [&](const QString& term, int position) {
        if (!term.isEmpty() && !seen.contains(term)) {
            seen.insert(term);
            entries.push_back({term, position});
        }
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0) {
            add(block.text().trimmed(), block.position());
        }
        for (auto fragments = block.begin(); !fragments.atEnd(); ++fragments) {
            const QTextFragment fragment = fragments.fragment();
            for (const QString& name : fragment.charFormat().anchorNames()) {
                if (name.startsWith(termPrefix)) {
                    add(name.mid(termPrefix.size()).trimmed(), fragment.position());
                }
            }
        }
    }
    return entries;
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent), m_contents(new QTreeWidget), m_indexFilter(new QLineEdit),
      m_indexEntries(new QStandardItemModel(this)),
      m_filteredIndex(new QSortFilterProxyModel(this)), m_index(new QListView),
      m_text(new QTextBrowser)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("カスベルヘルプ"));

    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_contents->setAccessibleName(QStringLiteral("目次"));
    m_contents->setHeaderHidden(true);
    m_text->setObjectName(QStringLiteral("helpText"));
    m_text->setAccessibleName(QStringLiteral("ヘルプ本文"));

    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("helpTabs"));
    tabs->addTab(m_contents, QStringLiteral("目次(&C)"));
    tabs->addTab(createIndexPage(), QStringLiteral("索引(&I)"));

    auto* splitter = new QSplitter;
    splitter->addWidget(tabs);
    splitter->addWidget(m_text);
    // The text pane takes the extra width when the window grows.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 540});

    auto* closeButton = new QPushButton(QStringLiteral("閉じる"));
    closeButton->setObjectName(QStringLiteral("helpClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(800, 560);

    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_contents, &QTreeWidget::currentItemChanged, this,
            [this](const QTreeWidgetItem* item) { showContentsEntry(item); });
    // A click on the entry that is already current does not change the current item, so activation
    // is handled too: it brings the reader back after scrolling away.
    connect(m_contents, &QTreeWidget::itemActivated, this,
            [this](const QTreeWidgetItem* item) { showContentsEntry(item); });
    connect(m_indexFilter, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    connect(m_indexFilter, &QLineEdit::returnPressed, this, &HelpWindow::openCurrentIndexEntry);
    connect(m_index, &QListView::activated, this, &HelpWindow::showIndexEntry);
    connect(m_index, &QListView::clicked, this, &HelpWindow::showIndexEntry);
}

QWidget* HelpWindow::createIndexPage()
{
    auto* page = new QWidget;
    auto* label = new QLabel(QStringLiteral("キーワード(&W):"));
    label->setBuddy(m_indexFilter);
    m_indexFilter->setObjectName(QStringLiteral("helpIndexFilter"));
    m_indexFilter->setClearButtonEnabled(true);
    m_filteredIndex->setSourceModel(m_indexEntries);
    m_filteredIndex->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_index->setModel(m_filteredIndex);
    // Standard items are editable by default; without this a double-click could open an editor on
    // the term.
    m_index->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_index->setObjectName(QStringLiteral("helpIndex"));
    m_index->setAccessibleName(QStringLiteral("索引"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(label);
    layout->addWidget(m_indexFilter);
    layout->addWidget(m_index, 1);
    return page;
}

bool HelpWindow::openFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray html = file.readAll();
    // readAll returns what it got even when reading fails, so the error has to be asked for. Both
    // failures return before setHtml, which leaves the text and lists shown so far in place.
    if (file.error() != QFileDevice::NoError) {
        return false;
    }
    m_text->setHtml(QString::fromUtf8(html));
    buildContents();
    buildIndex();
    return true;
}

void HelpWindow::buildContents()
{
    // Clearing and refilling the tree can change its current item; with its signals blocked, that
    // does not scroll the newly loaded text.
    const QSignalBlocker blocker(m_contents);
    m_contents->clear();
    // The sections still open at this point: heading level and item, outermost first.
    std::vector<std::pair<int, QTreeWidgetItem*>> open;
    for (QTextBlock block = m_text->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level <= 0) {
            continue;
        }
        // Closes the sections that cannot contain this heading. For levels 1, 2, 3, 2 the stack
        // before the last heading is 1, 2, 3; 3 and 2 are popped, and the new item goes under 1. A
        // skipped level is fine: a 3 straight after a 1 becomes its child.
        while (!open.empty() && open.back().first >= level) {
            open.pop_back();
        }
        auto* item = open.empty() ? new QTreeWidgetItem(m_contents)
                                  : new QTreeWidgetItem(open.back().second);
        item->setText(0, block.text().trimmed());
        item->setData(0, PositionRole, block.position());
        open.emplace_back(level, item);
    }
    m_contents->expandAll();
}

void HelpWindow::buildIndex()
{
    std::vector<IndexEntry> entries = collectIndexEntries(*m_text->document());
    const QCollator collator{QLocale(QLocale::Japanese, QLocale::Japan)};
    // Terms are put in Japanese collation order, not code point order. The sort is stable, so
    // terms the collator holds equal stay in document order.
    std::stable_sort(entries.begin(), entries.end(), [&](const IndexEntry& a, const IndexEntry& b) {
        return collator.compare(a.term, b.term) < 0;
    });
    m_indexEntries->clear();
    for (const IndexEntry& entry : entries) {
        auto* item = new QStandardItem(entry.term);
        // The role must be given: without it QStandardItem stores under Qt::UserRole + 1, and
        // showIndexEntry would not find the position.
        item->setData(entry.position, PositionRole);
        m_indexEntries->appendRow(item);
    }
    // Applies the text still in the filter box to the new entries and makes the first match
    // current.
    filterIndex(m_indexFilter->text());
}

void HelpWindow::filterIndex(const QString& text)
{
    // A fixed string is matched literally, so characters such as "(" or "." have no special
    // meaning. Empty text lets every entry through.
    m_filteredIndex->setFilterFixedString(text.trimmed());
    // With no match this index is invalid, which clears the current entry; showIndexEntry then
    // does nothing.
    m_index->setCurrentIndex(m_filteredIndex->index(0, 0));
}

void HelpWindow::openCurrentIndexEntry()
{
    showIndexEntry(m_index->currentIndex());
}

void HelpWindow::showContentsEntry(const QTreeWidgetItem* item)
{
    if (item != nullptr) {
        showPosition(item->data(0, PositionRole).toInt());
    }
}

void HelpWindow::showIndexEntry(const QModelIndex& entry)
{
    if (entry.isValid()) {
        // The proxy passes data requests on to the source model, so the filtered index needs no
        // mapping back.
        showPosition(entry.data(PositionRole).toInt());
    }
}

void HelpWindow::showPosition(int position)
{
    QTextCursor cursor(m_text->document());
    cursor.setPosition(position);
    // Setting the cursor scrolls just far enough to make it visible, so the scroll bar is set
    // after it, not before.
    m_text->setTextCursor(cursor);
    // Put the place at the top of the view, as a jump in a help viewer does, with the margin the
    // text keeps above its first line so that the line is not cut.
    const QTextDocument* document = m_text->document();
    const QRectF block = document->documentLayout()->blockBoundingRect(cursor.block());
    // A block at 500 with a margin of 4 scrolls to 496. The scroll bar limits the value to its
    // range, so a place near the end of the text may stay below the top.
    m_text->verticalScrollBar()->setValue(
        static_cast<int>(block.top() - document->documentMargin()));
}

} // namespace kasuberu
