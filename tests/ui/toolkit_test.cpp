// The platform layer: code page 932 boxes, the strict integer conversion, file dialog filters,
// modal results and the exception display.

#include "ui/toolkit/app_titles.h"
#include "ui/toolkit/cp932_line_edit.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/guarded_application.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/modal_result_dialog.h"
#include "ui/toolkit/program_look.h"
#include "ui/toolkit/status_text_label.h"
#include "ui/toolkit/strict_integer.h"

#include <QAbstractProxyModel>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>

#include <stdexcept>

using namespace kasuberu;

// Drives the toolkit's widgets as a user would, with key events, clicks fired from zero timers and
// nested modal loops, then compares the text, the code page 932 bytes and the boxes asked for.
// Message boxes are collected in test mode and read back with TakeShown, which also empties the
// collection, so a test that leaves boxes unread would pass them on. No test installs exception
// handling, translations or the Japanese locale itself; they have to be in place once main has
// built its GuardedApplication.
class ToolkitTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and again before each data row. A slot ending in
    // _data is not a test of its own: it fills the table for the function it is named after.
    void init();
    void lineEditCountsBytesAndRefusesWhatCp932CannotHold();
    void lineEditGivesBackUnchangedBytes();
    void lineEditSaysWhichCharacterItRefused();
    void lineEditOverItsLimitCanStillBeShortened();
    void statusTextCutsOnlyTheNames();
    void strictInteger_data();
    void strictInteger();
    void failedConversionShowsTheErrorBox();
    void filterStringBecomesNameFilters();
    void closeBoxGivesCancelAndEscapeDoesNothing();
    void exceptionInAHandlerIsShownAndTheLoopGoesOn();
    void windowsFontIsIpaPGothic();
    void qtDialogsSpeakJapanese();
    void qtTextsMissingFromQtsTranslationAreOurs();
    void datesAndNumbersAreJapaneseWhateverTheSystemLocale();
    void messageBoxShowsItsWholeTitle_data();
    void messageBoxShowsItsWholeTitle();
};

namespace {

// Sends one key press per UTF-16 unit, so the box accepts or refuses each character by itself. A
// character outside the basic plane would arrive as two halves, which is why the emoji test sends
// its own event.
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

void ToolkitTest::init()
{
    // Without this, a box raised inside a tested call would wait for a user. Here the tests let
    // the call return and look at the request afterwards.
    MessageBox::SetTestMode(true);
}

void ToolkitTest::lineEditCountsBytesAndRefusesWhatCp932CannotHold()
{
    // The limit is in bytes, not characters: a takes one, あ and い two each, which makes exactly 5.
    Cp932LineEdit edit(5);
    Type(&edit, QStringLiteral(u"aあい"));
    QCOMPARE(edit.text(), QStringLiteral(u"aあい"));
    Type(&edit, QStringLiteral(u"うb"));
    QCOMPARE(edit.text(), QStringLiteral(u"aあい")); // 5 bytes already: both refused
    edit.clear();
    // The refusal of one key does not stop the next: x goes in, the Hangul is dropped and y
    // follows it.
    Type(&edit, QStringLiteral(u"x한y")); // Hangul has no code page 932 form
    QCOMPARE(edit.text(), QStringLiteral("xy"));
    QCOMPARE(edit.bytes(), std::string("xy"));
    edit.clear();
    Type(&edit, QStringLiteral(u"～－")); // wave dash and minus of code page 932
    // Code page 932 pairs these bytes with U+FF5E and U+FF0D, the characters typed above. Other
    // Shift-JIS tables pair them with U+301C and U+2212, and a codec built on those would have no
    // bytes for this text.
    QCOMPARE(edit.bytes(), std::string("\x81\x60\x81\x7c"));
}

void ToolkitTest::lineEditGivesBackUnchangedBytes()
{
    Cp932LineEdit edit(16);
    const std::string invalid("\x82\xa0\x81", 3); // あ, then a cut-off lead byte
    edit.setBytes(invalid);
    // The lone lead byte has no second byte and is shown as the replacement character. That
    // character cannot be encoded back to 0x81, so bytes() has to return what was set instead of
    // encoding the text again.
    QCOMPARE(edit.text(), QStringLiteral(u"あ\uFFFD"));
    QCOMPARE(edit.bytes(), invalid);
    // New text replaces the kept bytes: from here bytes() follows the text, two bytes for each of
    // the two characters.
    edit.setText(QStringLiteral(u"あい"));
    QCOMPARE(edit.bytes(), std::string("\x82\xa0\x82\xa2"));
}

void ToolkitTest::lineEditSaysWhichCharacterItRefused()
{
    Cp932LineEdit edit(20);
    edit.show();
    Type(&edit, QStringLiteral("a"));
    // One key press brings both halves of the emoji.
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QStringLiteral(u"\U0001F600"),
                        Qt::NoModifier);
    // Both surrogates are refused together; half an emoji left in the box would be a broken
    // string. The balloon gives the joined code point, not the halves.
    QCOMPARE(edit.text(), QStringLiteral("a"));
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(),
             QStringLiteral(u"Shift-JISで表せない文字があります：「\U0001F600」(U+1F600)"));
    // A paste is one insertion, unlike typing. The one Hangul character makes the box refuse the
    // whole text, including the three kana that code page 932 can hold.
    QGuiApplication::clipboard()->setText(QStringLiteral(u"いろ한は"));
    edit.paste();
    QCOMPARE(edit.text(), QStringLiteral("a"));
    QCOMPARE(QToolTip::text(),
             QStringLiteral(u"Shift-JISで表せない文字があります：「한」(U+D55C)"));
    // Over the byte limit is no such character: no balloon with a reason that is not so.
    QToolTip::hideText();
    // QToolTip::hideText hides after a short delay. Without the wait, the old balloon could still
    // be visible at the last check and fail it.
    QTRY_VERIFY(!QToolTip::isVisible());
    // The a already there and these 25 letters make 26 bytes against a limit of 20, so u to z are
    // refused.
    Type(&edit, QStringLiteral("bcdefghijklmnopqrstuvwxyz"));
    QCOMPARE(edit.text().size(), 20);
    QVERIFY(!QToolTip::isVisible());
}

void ToolkitTest::statusTextCutsOnlyTheNames()
{
    StatusTextLabel label;
    const QString longName = QStringLiteral(u"とても長い名前の町内会のくじ引き大会の回");
    const QString shortName = QStringLiteral(u"短い回");
    const QString text = QStringLiteral(u"引換期限　") + longName +
                         QStringLiteral(u"（あと 3 日）、") + shortName +
                         QStringLiteral(u"（あと 9 日）");
    // The names are passed beside the text so that the label knows which parts it may shorten; the
    // fixed words and the day counts are not among them.
    label.setNamedText(text, {longName, shortName});
    QCOMPARE(label.text(), text);
    QCOMPARE(label.toolTip(), text);
    // The minimum width has to be below that of the full text, or a layout could not make the
    // label narrow enough for cutting to be needed.
    QVERIFY(label.minimumSizeHint().width() < label.fontMetrics().horizontalAdvance(text));
    // The spare 10 pixels leave room for the full text, so nothing may be cut at this width.
    label.resize(label.fontMetrics().horizontalAdvance(text) + 10, 20);
    QCOMPARE(label.shownText(), text);
    // Too narrow by a third of the long name: it alone is cut.
    label.resize(label.fontMetrics().horizontalAdvance(text) -
                     label.fontMetrics().horizontalAdvance(longName) / 3,
                 20);
    const QString shown = label.shownText();
    // Measured against contentsRect, the area left for text inside a frame or margins, not against
    // the label's full width.
    QVERIFY2(label.fontMetrics().horizontalAdvance(shown) <= label.contentsRect().width(),
             qPrintable(shown));
    QVERIFY2(shown.startsWith(QStringLiteral(u"引換期限　とても")), qPrintable(shown));
    // The ellipsis stands where the long name ends, and everything after it is still whole, the
    // short name included.
    QVERIFY2(shown.contains(QStringLiteral(u"…（あと 3 日）、短い回（あと 9 日）")),
             qPrintable(shown));
}

void ToolkitTest::lineEditOverItsLimitCanStillBeShortened()
{
    // A text longer than the box takes, as a file may hold: deleting works, typing does not.
    Cp932LineEdit edit(4);
    // setBytes does not apply the limit: six bytes stay in a box for four.
    edit.setBytes("abcdef");
    // Puts the cursor behind the last character, where the typing and the Backspace keys below are
    // meant to act.
    edit.end(false);
    Type(&edit, QStringLiteral(u"x한"));
    QCOMPARE(edit.text(), QStringLiteral("abcdef"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("abcde"));
    // Five bytes are still one over the limit, so x is refused although the text has just become
    // shorter.
    Type(&edit, QStringLiteral("x"));
    QCOMPARE(edit.text(), QStringLiteral("abcde"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    // Two more Backspaces left abc. The x fills the fourth byte and the y is refused.
    Type(&edit, QStringLiteral("xy"));
    QCOMPARE(edit.bytes(), std::string("abcx"));

    // Bytes that do not decode are kept, not lost to an edit that could not be encoded back.
    const std::string invalid("\x82\xa0\x81", 3);
    edit.setBytes(invalid);
    edit.end(false);
    // Three bytes in a box for four leave room for x, so the limit is not what refuses it: the
    // replacement character in the text has no code page 932 form.
    Type(&edit, QStringLiteral("x"));
    QCOMPARE(edit.bytes(), invalid);
}

void ToolkitTest::strictInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("digits") << "42" << true << 42;
    QTest::newRow("leading spaces") << "  7" << true << 7;
    QTest::newRow("signs") << "-3" << true << -3;
    QTest::newRow("plus") << "+4" << true << 4;
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would not be an int expression.
    QTest::newRow("int minimum") << "-2147483648" << true << -2147483647 - 1;
    // One more than the largest int. It must fail and not wrap round to the minimum.
    QTest::newRow("overflow") << "2147483648" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("trailing letters") << "12a" << false << 0;
    // Spaces are accepted before the number but not after it; compare the row with leading spaces.
    QTest::newRow("trailing space") << "12 " << false << 0;
    // Unicode counts these as digits too, so a parser that asked only whether a character is a
    // digit would let them through.
    QTest::newRow("full-width digits") << QStringLiteral(u"１２") << false << 0;
}

void ToolkitTest::strictInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const std::optional<int> parsed = ParseStrictInteger(text);
    QCOMPARE(parsed.has_value(), ok);
    // The value column means nothing in the failing rows, and an empty optional must not be
    // dereferenced.
    if (ok) {
        QCOMPARE(*parsed, value);
    }
}

void ToolkitTest::failedConversionShowsTheErrorBox()
{
    QCOMPARE(StrictToInt(nullptr, QStringLiteral("12")), std::optional<int>(12));
    // A conversion that succeeds asks for no box.
    QVERIFY(MessageBox::TakeShown().isEmpty());
    QVERIFY(!StrictToInt(nullptr, QStringLiteral(u"１x")));
    const QList<MessageRequest> shown = MessageBox::TakeShown();
    QCOMPARE(shown.size(), 1);
    // The message quotes the input as typed, with its full-width digit, so the user can find it on
    // the screen.
    QCOMPARE(shown[0].text, QStringLiteral(u"'１x' は整数ではありません"));
    QCOMPARE(shown[0].icon, MessageIcon::Error);
}

void ToolkitTest::filterStringBecomesNameFilters()
{
    // The string alternates label and pattern between bars, so four parts become two filters. The
    // label keeps its own parentheses and the pattern is added in a second pair; *.DAT gains its
    // lower-case form, while *.* has none to gain.
    const QStringList filters = FileDialog::NameFilters(
        QStringLiteral(u"検索データ(*.dat)|*.DAT|すべてのファイル(*.*)|*.*"));
    QCOMPARE(filters, QStringList({QStringLiteral(u"検索データ(*.dat) (*.DAT *.dat)"),
                                   QStringLiteral(u"すべてのファイル(*.*) (*.*)")}));
}

void ToolkitTest::closeBoxGivesCancelAndEscapeDoesNothing()
{
    ModalResultDialog dialog;
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &ModalResultDialog::accept);
    // Stays -1 if the timer step does not run, so the comparison with 1 fails in that case as
    // well.
    int escapeLeftItOpen = -1;
    // A zero timer fires once exec has started its event loop, when the dialog is visible and can
    // take the key.
    QTimer::singleShot(0, &dialog, [&] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        escapeLeftItOpen = dialog.isVisible() ? 1 : 0;
        // Ends the first exec. The visibility had to be read before this, as closing hides the
        // dialog.
        dialog.close();
    });
    QCOMPARE(dialog.exec(), ModalResultDialog::ResultCancel);
    QCOMPARE(escapeLeftItOpen, 1);
    // The same dialog is run a second time, so the cancel result of the first run must not carry
    // over.
    QTimer::singleShot(0, ok, &QPushButton::click);
    QCOMPARE(dialog.exec(), ModalResultDialog::ResultOk);
}

void ToolkitTest::exceptionInAHandlerIsShownAndTheLoopGoesOn()
{
    bool later = false;
    // Both timers are delivered by the event loop that QTRY_VERIFY runs. The exception has to be
    // caught around the first handler and become a box with its what() text; otherwise the second
    // timer would not be reached.
    QTimer::singleShot(0, this, [] { throw std::runtime_error("broken handler"); });
    QTimer::singleShot(0, this, [&later] { later = true; });
    QTRY_VERIFY(later);
    const QList<MessageRequest> shown = MessageBox::TakeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("broken handler"));
}

void ToolkitTest::windowsFontIsIpaPGothic()
{
    if (!QFontDatabase::families().contains(QStringLiteral("IPAPGothic"))) {
        QSKIP("fonts-ipafont-gothic is not installed");
    }
    InstallFontSubstitutes();
    for (const QString& family :
         {QStringLiteral(u"ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic")}) {
        // Two spellings of one font name, full-width and Latin; data may carry either, so each
        // needs its substitute.
        QFont font(family);
        font.setPixelSize(12);
        // QFontInfo tells which font was really matched; QFont::family would just repeat the name
        // asked for.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("IPAPGothic"));
    }
}

void ToolkitTest::qtDialogsSpeakJapanese()
{
    // Create builds the box without running it, so its buttons can be read with no modal loop.
    const std::unique_ptr<QMessageBox> question = MessageBox::Create(
        nullptr, {MessageTitle(), QStringLiteral(u"データが更新されています。セーブしますか？"),
                  MessageIcon::Question, MessageButtons::YesNo});
    QCOMPARE(question->button(QMessageBox::Yes)->text(), QStringLiteral(u"はい(&Y)"));
    QCOMPARE(question->button(QMessageBox::No)->text(), QStringLiteral(u"いいえ(&N)"));

    FileDialogRequest request{FileDialogKind::Open, QStringLiteral("dat"),
                              QStringLiteral(u"検索データ(*.dat)|*.DAT"), 1};
    // The request has no title yet, so the dialog takes one from its kind: Open here, Save next.
    QCOMPARE(FileDialog::Create(nullptr, request)->windowTitle(), QStringLiteral(u"開く"));
    request.kind = FileDialogKind::Save;
    QCOMPARE(FileDialog::Create(nullptr, request)->windowTitle(),
             QStringLiteral(u"名前を付けて保存"));
    // A title in the request takes the place of the one that goes with the kind.
    request.title = QStringLiteral(u"インポート");
    QCOMPARE(FileDialog::Create(nullptr, request)->windowTitle(), QStringLiteral(u"インポート"));
}

void ToolkitTest::qtTextsMissingFromQtsTranslationAreOurs()
{
    // The file dialog's type column and the print dialog's page range.
    QCOMPARE(
        QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
        QStringLiteral(u"フォルダ"));
    QCOMPARE(QCoreApplication::translate("QPrintSettingsOutput", "Pages"),
             QStringLiteral(u"ページ指定"));
    // The print dialog's duplex choices, renamed in Qt 6 and translated by Qt's under their
    // old names only.
    const QList<QPair<const char*, QString>> duplex{
        {"Double Sided Printing", QStringLiteral(u"両面印刷")},
        {"Off", QStringLiteral(u"なし")},
        {"Long side binding", QStringLiteral(u"長辺綴じ")},
        {"Short side binding", QStringLiteral(u"短辺綴じ")}};
    // translate returns the English source when it finds no entry, so a missing translation shows
    // up as a mismatch and not as an error.
    for (const auto& [source, translation] : duplex) {
        QCOMPARE(QCoreApplication::translate("QPrintSettingsOutput", source), translation);
    }
    // Qt's own translation still answers for the rest.
    QCOMPARE(QCoreApplication::translate("QPrintSettingsOutput", "Copies"),
             QStringLiteral(u"印刷部数"));
}

void ToolkitTest::datesAndNumbersAreJapaneseWhateverTheSystemLocale()
{
    // The 17 seconds are there to be dropped: the short format ends at the minutes.
    const QDateTime modified(QDate(2026, 12, 16), QTime(12, 31, 17));
    QCOMPARE(QLocale().toString(modified, QLocale::ShortFormat),
             QStringLiteral("2026/12/16 12:31"));
    QCOMPARE(QLocale().language(), QLocale::Japanese);
    // The file dialog's date column, as the user sees it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("a.dat")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 69 bytes stay below the first larger unit, so the size column has to spell out the word for
    // bytes.
    file.write(QByteArray(69, 'x'));
    // Closing writes out the buffered bytes, so the model can find the full size on disk.
    file.close();
    const std::unique_ptr<QFileDialog> dialog =
        FileDialog::Create(nullptr, {FileDialogKind::Open, QStringLiteral("dat"),
                                     QStringLiteral(u"検索データ(*.dat)|*.DAT")});
    dialog->setDirectory(dir.path());
    // These are children of Qt's own widget dialog, found by class and by Qt's object name; a
    // native system dialog would not have them.
    const auto* files = dialog->findChild<QFileSystemModel*>();
    const auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(files != nullptr && list != nullptr);
    // QFileSystemModel reads folders in a background thread, so the file appears some time after
    // setDirectory.
    QTRY_VERIFY(files->index(file.fileName()).isValid());
    const QModelIndex source = files->index(file.fileName());
    // The view may show the files through a proxy model, whose rows differ from the source's. The
    // index is mapped first, so the cells read below are those the view shows.
    const auto* shownModel = qobject_cast<const QAbstractProxyModel*>(list->model());
    const QModelIndex row = shownModel != nullptr ? shownModel->mapFromSource(source) : source;
    // In QFileSystemModel, column 3 is the date of change and column 1 the size.
    const QString shown = row.siblingAtColumn(3).data().toString();
    QCOMPARE(shown, QLocale().toString(files->lastModified(source), QLocale::ShortFormat));
    // The size column too: Qt writes it from the system's locale data, no translation.
    QTRY_COMPARE(files->size(source), qint64(69));
    QCOMPARE(row.siblingAtColumn(1).data().toString(), QStringLiteral(u"69 バイト"));
}

void ToolkitTest::messageBoxShowsItsWholeTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // The text is much shorter than the title, so a box sized by its text alone would cut the
    // title.
    QTest::newRow("program's title, short text") << MessageTitle() << QStringLiteral(u"はい");
    QTest::newRow("clear question") << MessageTitle() << QStringLiteral(u"データをクリアします");
    QTest::newRow("search outcome")
        << QStringLiteral(u"検索実行結果") << QStringLiteral(u"残念！全部はずれです。(T_T)");
}

void ToolkitTest::messageBoxShowsItsWholeTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    const std::unique_ptr<QMessageBox> box =
        MessageBox::Create(nullptr, {title, text, MessageIcon::Warning, MessageButtons::Ok});
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    // The title bar holds the title in its (often bold) font, the window icon and three buttons
    // about as wide as the bar is high.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    // Bold is the wider case; a title that fits in bold also fits a title bar that draws it in
    // normal weight.
    titleFont.setBold(true);
    const int barHeight = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box.get());
    // Four bar heights stand for the icon and three buttons. With a 24 pixel bar and a 90 pixel
    // title, the box must be at least 186 wide.
    const int needed = QFontMetrics(titleFont).horizontalAdvance(title) + 4 * barHeight;
    QVERIFY2(box->width() >= needed,
             qPrintable(QStringLiteral("%1 < %2").arg(box->width()).arg(needed)));
}

int main(int argc, char** argv)
{
    // main is written out because QTEST_MAIN would build a plain QApplication, and the exception
    // test needs this class around its handlers. It must exist before any widget does.
    GuardedApplication app(argc, argv);
    ToolkitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "toolkit_test.moc"
