/*
 * Runs the help window against the real help HTML file and compares what it shows with headings
 * and index terms extracted here by regular expressions, so a parsing mistake in the window can't
 * hide in the expectation. Before each test, init() loads the file into a new window and looks up
 * its child widgets by object name; cleanup() deletes that window. The tests then drive the filter
 * box or the contents tree and read the result from the text cursor, the index model or the
 * accessibility interface.
 */
#include "ui/help_window.h"

#include <QAccessible>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTreeWidget>

#include <utility>
#include <vector>

using kasuberu::HelpWindow;

namespace {

using Heading = std::pair<int, QString>; // level, text

// Returns an empty string when the file can't be opened; init() turns that into a failure.
QString readHelpFile()
{
    QFile file(QStringLiteral(KASUBERU_HELP_FILE));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Drops inner tags and decodes entities, so a heading with markup inside compares equal to the
// plain text of a tree item.
QString plainText(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().trimmed();
}

// The headings as the file states them, read apart from the window's own parsing.
std::vector<Heading> headingsInFile(const QString& html)
{
    std::vector<Heading> headings;
    // The back-reference makes the closing tag match the opening level, and the option lets a
    // heading run over several lines. For example, <h2 class="x">A</h2> gives level 2 and text A.
    const QRegularExpression heading(QStringLiteral("<h([1-6])[^>]*>(.*?)</h\\1>"),
                                     QRegularExpression::DotMatchesEverythingOption);
    for (const auto& match : heading.globalMatch(html)) {
        headings.emplace_back(match.captured(1).toInt(), plainText(match.captured(2)));
    }
    return headings;
}

QStringList termsInFile(const QString& html)
{
    QStringList terms;
    const QRegularExpression anchor(QStringLiteral("<a name=\"idx:([^\"]+)\""));
    for (const auto& match : anchor.globalMatch(html)) {
        terms << match.captured(1);
    }
    return terms;
}

// Walks parent before children, which is document order. Depth starts at 0 while heading levels
// start at 1, hence the +1: a child of a top-level item is reported as level 2.
void collectContents(const QTreeWidgetItem* item, int depth, std::vector<Heading>& out)
{
    out.emplace_back(depth + 1, item->text(0));
    for (int i = 0; i < item->childCount(); ++i) {
        collectContents(item->child(i), depth + 1, out);
    }
}

std::vector<Heading> contentsOf(const QTreeWidget& tree)
{
    std::vector<Heading> out;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        collectContents(tree.topLevelItem(i), 0, out);
    }
    return out;
}

// The entries the index shows, as the view and screen readers get them from its model.
QStringList visibleIndex(const QListView& index)
{
    QStringList shown;
    const QAbstractItemModel* model = index.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!index.isRowHidden(row)) {
            shown << model->index(row, 0).data().toString();
        }
    }
    return shown;
}

QString currentEntry(const QListView& index)
{
    return index.currentIndex().data().toString();
}

// Counts the children offered to assistive technology, which need not agree with what the view
// paints.
int accessibleEntries(QListView* index)
{
    return QAccessible::queryAccessibleInterface(index)->childCount();
}

// Searches nested items too; gives null when nothing matches and the first match when a heading
// text repeats.
QTreeWidgetItem* contentsItem(const QTreeWidget& tree, const QString& text)
{
    const auto found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

class HelpWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void contentsListEveryHeadingAsNested();
    void indexHoldsHeadingsAndMarkedTerms();
    void indexFilterAndEnterJumpToTheTerm();
    void filteredOutEntriesLeaveTheAccessibleList();
    void contentsEntryJumpsToItsHeading();
    void missingFileReturnsFalseAndKeepsTheText();

private:
    // Owned by the test and deleted in cleanup(). The four widget pointers below belong to the
    // window and dangle from then until init() sets them again.
    HelpWindow* m_window = nullptr;
    QTreeWidget* m_contents = nullptr;
    QListView* m_index = nullptr;
    QLineEdit* m_filter = nullptr;
    QTextBrowser* m_text = nullptr;
    QString m_html;
};

void HelpWindowTest::init()
{
    m_html = readHelpFile();
    QVERIFY(!m_html.isEmpty());
    m_window = new HelpWindow;
    m_contents = m_window->findChild<QTreeWidget*>(QStringLiteral("helpContents"));
    m_index = m_window->findChild<QListView*>(QStringLiteral("helpIndex"));
    m_filter = m_window->findChild<QLineEdit*>(QStringLiteral("helpIndexFilter"));
    m_text = m_window->findChild<QTextBrowser*>(QStringLiteral("helpText"));
    QVERIFY(m_contents && m_index && m_filter && m_text);
    QVERIFY(m_window->openFile(QStringLiteral(KASUBERU_HELP_FILE)));
    m_window->show();
    // The scroll position checked later means something only once the window is on screen and laid
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void HelpWindowTest::cleanup()
{
    delete m_window;
    // Reset so that a later init() that fails before creating a window doesn't lead to a second
    // delete.
    m_window = nullptr;
}

void HelpWindowTest::contentsListEveryHeadingAsNested()
{
    const std::vector<Heading> expected = headingsInFile(m_html);
    // Without a minimum, two empty lists would compare equal and the test would pass having
    // checked nothing.
    QVERIFY(expected.size() > 20);
    QCOMPARE(contentsOf(*m_contents), expected);
}

void HelpWindowTest::indexHoldsHeadingsAndMarkedTerms()
{
    QStringList expected = termsInFile(m_html);
    for (const Heading& heading : headingsInFile(m_html)) {
        expected << heading.second;
    }
    // A marked term that repeats a heading, or another term, is expected once in the index.
    expected.removeDuplicates();
    QStringList shown = visibleIndex(*m_index);
    QCOMPARE(shown.size(), m_index->model()->rowCount());
    // Both sides are sorted because only the content is compared here, not the order.
    shown.sort();
    expected.sort();
    QCOMPARE(shown, expected);
}

void HelpWindowTest::indexFilterAndEnterJumpToTheTerm()
{
    m_filter->setText(QStringLiteral("ワイルド"));
    QCOMPARE(visibleIndex(*m_index), QStringList{QStringLiteral("ワイルドカード")});
    // Filtering alone makes the match current, so Return needs no arrow key first.
    QCOMPARE(currentEntry(*m_index), QStringLiteral("ワイルドカード"));

    QTest::keyClick(m_filter, Qt::Key_Return);
    // The heading comes before the marked term in the text, so the jump lands on the heading.
    QCOMPARE(m_text->textCursor().block().text(), QStringLiteral("ワイルドカード"));

    // The half-width 6 finds nothing while the full-width ６ below does: the filter doesn't treat
    // the two widths as equal.
    m_filter->setText(QStringLiteral("6桁自動"));
    QVERIFY(visibleIndex(*m_index).isEmpty());
    m_filter->setText(QStringLiteral("６桁自動"));
    QTest::keyClick(m_filter, Qt::Key_Return);
    QVERIFY(m_text->textCursor().block().text().contains(QStringLiteral("「番号６桁自動実行」")));
    // The cursor alone could move without the view following; a value above 0 shows that the text
    // scrolled.
    QVERIFY(m_text->verticalScrollBar()->value() > 0);
}

void HelpWindowTest::filteredOutEntriesLeaveTheAccessibleList()
{
    const int all = accessibleEntries(m_index);
    QCOMPARE(all, visibleIndex(*m_index).size());
    m_filter->setText(QStringLiteral("保存"));
    const QStringList shown = visibleIndex(*m_index);
    QVERIFY(!shown.isEmpty() && shown.size() < all);
    for (const QString& entry : shown) {
        QVERIFY2(entry.contains(QStringLiteral("保存")), qPrintable(entry));
    }
    // Entries that were hidden in the view but still exposed to screen readers would make this
    // count too large.
    QCOMPARE(accessibleEntries(m_index), shown.size());
    m_filter->clear();
    QCOMPARE(accessibleEntries(m_index), all);
}

void HelpWindowTest::contentsEntryJumpsToItsHeading()
{
    // Two different headings in turn, so the second pass can't succeed on a cursor left where the
    // first one put it.
    for (const QString& heading : {QStringLiteral("本数確認"), QStringLiteral("はじめに")}) {
        QTreeWidgetItem* item = contentsItem(*m_contents, heading);
        QVERIFY(item != nullptr);
        m_contents->setCurrentItem(item);
        QCOMPARE(m_text->textCursor().block().text(), heading);
    }
}

void HelpWindowTest::missingFileReturnsFalseAndKeepsTheText()
{
    const QString shown = m_text->toPlainText();
    // The failed load must leave both the text and the contents tree of the earlier file in place.
    QVERIFY(!m_window->openFile(QStringLiteral(KASUBERU_HELP_FILE ".missing")));
    QCOMPARE(m_text->toPlainText(), shown);
    QCOMPARE(contentsOf(*m_contents), headingsInFile(m_html));

    // A window that has loaded nothing yet must stay without contents after a failed open.
    HelpWindow fresh;
    QVERIFY(!fresh.openFile(QString()));
    QCOMPARE(fresh.findChild<QTreeWidget*>(QStringLiteral("helpContents"))->topLevelItemCount(), 0);
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
