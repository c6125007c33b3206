#include "ui/import_dialog.h"

#include "ui/toolkit/cp932_text.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/program_look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace kasuberu {
namespace {

// Rows of the file shown before the import.
constexpr int kPreviewRows = 10;

QString FieldText(const CsvTable& table, const CsvRecord& record, int column)
{
    return QString::fromStdString(table.Field(record, column).text);
}

// The encoding box's items, in this order.
const CsvEncodingChoice kEncodingChoices[] = {CsvEncodingChoice::Utf8, CsvEncodingChoice::Cp932};

int EncodingIndex(CsvEncoding encoding)
{
    return encoding == CsvEncoding::Cp932 ? 1 : 0;
}

QComboBox* ColumnBox(const char* name, const QString& accessibleName, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessibleName);
    return box;
}

// The combo box index of a 0-based column: item 0 is "（なし）".
int BoxIndex(int column)
{
    return column + 1;
}

int BoxColumn(const QComboBox* box)
{
    return box->currentIndex() - 1;
}

// The reason, and for a character that Shift-JIS cannot hold the character itself with its
// code, since it may not show (a zero-width space, say).
QString NoteText(const ImportNote& note)
{
    QString text = FromCp932(ImportReasonText(note.reason));
    if (!note.character.empty()) {
        text += QStringLiteral(u"：「%1」(%2)")
                    .arg(QString::fromStdString(note.character),
                         QString::fromStdString(ImportNoteCodePoint(note)));
    }
    return text;
}

// The rows among the first taken tickets that were changed on the way in (a row may carry
// several changes).
int ChangedRowsTaken(const ImportPlan& plan, int taken)
{
    if (taken <= 0) {
        return 0;
    }
    const int lastTaken = plan.tickets[static_cast<std::size_t>(taken - 1)].line;
    int changed = 0;
    int lastLine = 0;
    for (const ImportNote& note : plan.notes) {
        if (!IsRefusal(note.reason) && note.line <= lastTaken && note.line != lastLine) {
            ++changed;
            lastLine = note.line;
        }
    }
    return changed;
}

// "連番を展開した行：3、7行目。", the first few lines of many and how many more.
QString ExpandedText(const std::vector<int>& lines)
{
    constexpr std::size_t kLinesNamed = 10;
    if (lines.empty()) {
        return {};
    }
    QStringList named;
    for (std::size_t i = 0; i < std::min(lines.size(), kLinesNamed); ++i) {
        named.append(QString::number(lines[i]));
    }
    QString text =
        QStringLiteral(u"連番を展開した行：%1行目").arg(named.join(QStringLiteral(u"、")));
    if (lines.size() > kLinesNamed) {
        text += QStringLiteral(u"ほか%1行").arg(lines.size() - kLinesNamed);
    }
    return text + QStringLiteral(u"。");
}

} // namespace

ImportDialog::ImportDialog(CsvTable preview, Reader read, std::function<void()> imported,
                           QWidget* parent)
    : QDialog(parent), m_table(std::move(preview)), m_read(std::move(read)),
      m_imported(std::move(imported))
{
    setObjectName(QStringLiteral("importDialog"));
    setWindowTitle(QStringLiteral(u"インポート"));
    ApplyProgramLook(this);

    m_encodingBox = new QComboBox(this);
    m_encodingBox->setObjectName(QStringLiteral("encodingBox"));
    // A file with a byte-order mark keeps saying so.
    m_encodingBox->addItem(FromCp932(CsvEncodingName(m_table.encoding == CsvEncoding::Utf8WithBom
                                                         ? CsvEncoding::Utf8WithBom
                                                         : CsvEncoding::Utf8)));
    m_encodingBox->addItem(FromCp932(CsvEncodingName(CsvEncoding::Cp932)));
    m_encodingBox->setCurrentIndex(EncodingIndex(m_table.encoding));
    auto* encodingLabel = new QLabel(QStringLiteral(u"文字コード(&E)"), this);
    encodingLabel->setBuddy(m_encodingBox);

    m_preview = new QTableWidget(this);
    m_preview->setObjectName(QStringLiteral("previewTable"));
    m_preview->setAccessibleName(QStringLiteral(u"ファイルの先頭の行"));
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab goes on to the next control; the arrow keys move within the table.
    m_preview->setTabKeyNavigation(false);

    m_nameBox = ColumnBox("nameColumnBox", QStringLiteral(u"名前（姓）の列"), this);
    m_givenNameBox = ColumnBox("givenNameColumnBox", QStringLiteral(u"名の列"), this);
    m_groupBox = ColumnBox("groupColumnBox", QStringLiteral(u"組の列"), this);
    m_numberBox = ColumnBox("numberColumnBox", QStringLiteral(u"番号の列"), this);
    m_headerBox = new QCheckBox(QStringLiteral(u"1行目は見出し(&H)"), this);
    m_headerBox->setObjectName(QStringLiteral("headerCheckBox"));

    m_appendButton = new QRadioButton(QStringLiteral(u"今のデータの後に追加(&A)"), this);
    m_appendButton->setObjectName(QStringLiteral("appendButton"));
    m_replaceButton = new QRadioButton(QStringLiteral(u"今のデータと置き換え(&R)"), this);
    m_replaceButton->setObjectName(QStringLiteral("replaceButton"));
    m_appendButton->setChecked(true);

    m_summaryLabel = new QLabel(this);
    m_summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    m_summaryLabel->setWordWrap(true);
    m_notesList = new QListWidget(this);
    m_notesList->setObjectName(QStringLiteral("notesList"));
    m_notesList->setAccessibleName(QStringLiteral(u"取り込まなかった行と変えた行"));
    m_notesList->hide();

    auto* buttons = new QDialogButtonBox(this);
    m_importButton =
        buttons->addButton(QStringLiteral(u"取り込む(&I)"), QDialogButtonBox::ActionRole);
    m_importButton->setObjectName(QStringLiteral("importButton"));
    m_importButton->setDefault(true);
    m_closeButton = buttons->addButton(QStringLiteral(u"キャンセル"), QDialogButtonBox::RejectRole);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    connect(m_importButton, &QPushButton::clicked, this, &ImportDialog::importRows);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* names = new QHBoxLayout;
    names->addWidget(m_nameBox, 1);
    names->addWidget(new QLabel(QStringLiteral(u"＋"), this));
    names->addWidget(m_givenNameBox, 1);
    auto* columns = new QFormLayout;
    auto* nameLabel = new QLabel(QStringLiteral(u"名前(&N)"), this);
    nameLabel->setBuddy(m_nameBox);
    columns->addRow(nameLabel, names);
    columns->addRow(QStringLiteral(u"組(&G)"), m_groupBox);
    columns->addRow(QStringLiteral(u"番号(&B)"), m_numberBox);
    columns->addRow(m_headerBox);
    columns->addRow(m_appendButton);
    columns->addRow(m_replaceButton);

    auto* encoding = new QHBoxLayout;
    encoding->addWidget(encodingLabel);
    encoding->addWidget(m_encodingBox);
    encoding->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(encoding);
    layout->addWidget(m_preview, 1);
    layout->addLayout(columns);
    layout->addWidget(m_summaryLabel);
    layout->addWidget(m_notesList, 1);
    layout->addWidget(buttons);
    resize(560, 480);

    showGuessedColumns();
    connect(m_headerBox, &QCheckBox::toggled, this, [this] {
        fillColumnBoxes();
        fillPreview();
    });
    connect(m_encodingBox, &QComboBox::activated, this, &ImportDialog::readInChosenEncoding);
}

QString ImportDialog::problemText(const CsvTable& table)
{
    QString text = FromCp932(CsvStatusText(table.status));
    if (table.errorLine > 0) {
        text += QStringLiteral(u"（%1行目）").arg(table.errorLine);
    }
    return text;
}

void ImportDialog::readInChosenEncoding()
{
    const int index = m_encodingBox->currentIndex();
    if (index == EncodingIndex(m_table.encoding)) {
        return;
    }
    CsvTable table = m_read(this, PreviewReadOptions(kEncodingChoices[index]));
    if (table.status != CsvStatus::Ok) {
        if (table.status != CsvStatus::Cancelled) {
            MessageBox::Warn(this, problemText(table));
        }
        m_encodingBox->setCurrentIndex(EncodingIndex(m_table.encoding));
        return;
    }
    m_table = std::move(table);
    // The header's names read differently in another encoding.
    for (QComboBox* box : {m_nameBox, m_givenNameBox, m_groupBox, m_numberBox}) {
        box->setCurrentIndex(0);
    }
    showGuessedColumns();
}

void ImportDialog::showGuessedColumns()
{
    const ColumnChoice guess = GuessColumns(m_table);
    {
        const QSignalBlocker blocker(m_headerBox);
        m_headerBox->setChecked(guess.header);
    }
    fillColumnBoxes();
    m_nameBox->setCurrentIndex(BoxIndex(guess.name.empty() ? -1 : guess.name[0]));
    m_givenNameBox->setCurrentIndex(BoxIndex(guess.name.size() > 1 ? guess.name[1] : -1));
    m_groupBox->setCurrentIndex(BoxIndex(guess.group));
    m_numberBox->setCurrentIndex(BoxIndex(guess.number));
    fillPreview();
}

// Items "1", "2", ... after "（なし）", with the header row's names when it has one. The
// selections are kept.
void ImportDialog::fillColumnBoxes()
{
    const int count = ColumnCount(m_table);
    const bool header = m_headerBox->isChecked() && !m_table.records.empty();
    for (QComboBox* box : {m_nameBox, m_givenNameBox, m_groupBox, m_numberBox}) {
        const int selected = std::max(box->currentIndex(), 0);
        box->clear();
        box->addItem(QStringLiteral(u"（なし）"));
        for (int column = 0; column < count; ++column) {
            QString item = QString::number(column + 1);
            if (header) {
                item += QStringLiteral(": ") + FieldText(m_table, m_table.records.front(), column);
            }
            box->addItem(item);
        }
        box->setCurrentIndex(selected);
    }
}

void ImportDialog::fillPreview()
{
    const int count = ColumnCount(m_table);
    const bool header = m_headerBox->isChecked() && !m_table.records.empty();
    const auto first = static_cast<std::size_t>(header ? 1 : 0);
    const std::size_t end = std::min(m_table.records.size(), first + kPreviewRows);
    m_preview->clear();
    m_preview->setColumnCount(count);
    m_preview->setRowCount(static_cast<int>(end - first));
    QStringList captions;
    for (int column = 0; column < count; ++column) {
        captions.append(header ? FieldText(m_table, m_table.records.front(), column)
                               : QString::number(column + 1));
    }
    m_preview->setHorizontalHeaderLabels(captions);
    QStringList lines;
    for (std::size_t r = first; r < end; ++r) {
        const CsvRecord& record = m_table.records[r];
        lines.append(QString::number(record.line));
        for (int column = 0; column < count; ++column) {
            m_preview->setItem(static_cast<int>(r - first), column,
                               new QTableWidgetItem(FieldText(m_table, record, column)));
        }
    }
    // Rows carry the file's line numbers, as the refusals after the import do.
    m_preview->setVerticalHeaderLabels(lines);
}

ColumnChoice ImportDialog::choice() const
{
    ColumnChoice choice;
    for (const QComboBox* box : {m_nameBox, m_givenNameBox}) {
        if (BoxColumn(box) >= 0) {
            choice.name.push_back(BoxColumn(box));
        }
    }
    choice.group = BoxColumn(m_groupBox);
    choice.number = BoxColumn(m_numberBox);
    choice.header = m_headerBox->isChecked();
    return choice;
}

ImportMode ImportDialog::mode() const
{
    return m_replaceButton->isChecked() ? ImportMode::Replace : ImportMode::Append;
}

void ImportDialog::importRows()
{
    const ColumnChoice columns = choice();
    if (!columns.Complete()) {
        MessageBox::Warn(this, QStringLiteral(u"名前、組、番号の列を選んでください"));
        return;
    }
    const CsvTable rows = m_read(this, RowsReadOptions(m_table.encoding, columns));
    if (rows.status != CsvStatus::Ok) {
        if (rows.status != CsvStatus::Cancelled) {
            MessageBox::Warn(this, problemText(rows));
        }
        return;
    }
    const int free = FreeSlots(mode());
    const ImportPlan plan = PlanImport(rows, columns, free);
    if (plan.tickets.empty()) {
        showOutcome(plan, 0);
        return;
    }
    bool acceptFirst = false;
    if (plan.Wanted() > free) {
        if (free == 0) {
            MessageBox::Warn(this, QStringLiteral(u"空きがないため取り込めません"));
            return;
        }
        acceptFirst = MessageBox::Ask(
            this, QStringLiteral(u"取り込む行が%1件あり、空きの%2件より多くなっています。"
                                 u"先頭の%2件だけを取り込みますか？")
                      .arg(plan.Wanted())
                      .arg(free));
        if (!acceptFirst) {
            return;
        }
    }
    const int taken = ApplyImportPlan(plan, mode(), acceptFirst);
    if (taken < 0) {
        return;
    }
    m_imported();
    showOutcome(plan, taken);
    const QList<QWidget*> controls{m_nameBox,   m_givenNameBox, m_groupBox,      m_numberBox,
                                   m_headerBox, m_appendButton, m_replaceButton, m_importButton};
    for (QWidget* control : controls) {
        control->setEnabled(false);
    }
    m_closeButton->setText(QStringLiteral(u"閉じる"));
    m_closeButton->setFocus();
}

void ImportDialog::showOutcome(const ImportPlan& plan, int taken)
{
    QString summary = taken > 0 ? QStringLiteral(u"%1件を取り込みました。").arg(taken)
                                : QStringLiteral(u"取り込める行がありません。");
    const int changed = ChangedRowsTaken(plan, taken);
    if (changed > 0) {
        summary += QStringLiteral(u"%1行は変えて取り込みました。").arg(changed);
    }
    if (plan.refused > 0) {
        summary += QStringLiteral(u"%1行は取り込みませんでした。").arg(plan.refused);
    }
    summary += ExpandedText(ExpandedRangeLines(plan, taken));
    // The rows checked and found good, and those never read, that found no slot.
    const int left = static_cast<int>(plan.tickets.size()) - taken + plan.rowsNotRead;
    if (taken > 0 && left > 0) {
        summary += QStringLiteral(u"空きがなく%1行を取り込みませんでした。").arg(left);
    }
    m_summaryLabel->setText(summary);
    m_notesList->clear();
    for (const ImportNote& note : plan.notes) {
        m_notesList->addItem(QStringLiteral(u"%1行目: ").arg(note.line) + NoteText(note));
    }
    m_notesList->setVisible(!plan.notes.empty());
}

} // namespace kasuberu
