#include "ui/toolkit/file_dialog.h"

#include "ui/toolkit/test_answers.h"
#include "ui/toolkit/window_placement.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QQueue>

#include <utility>

namespace kasuberu {
namespace {

TestAnswers<FileDialogRequest, QString>& Test()
{
    static TestAnswers<FileDialogRequest, QString> test;
    return test;
}

// The folder last chosen, by the filter of the dialog that chose it.
QHash<QString, QString>& LastFolders()
{
    static QHash<QString, QString> folders;
    return folders;
}

// The request as Run shows it: in the folder last chosen for its files.
FileDialogRequest InLastFolder(const FileDialogRequest& request)
{
    FileDialogRequest shown = request;
    shown.folder = LastFolders().value(request.filter, request.folder);
    return shown;
}

// The chosen path, with its folder kept for the next dialog for the same files.
QString RememberFolder(const FileDialogRequest& request, const QString& chosen)
{
    if (!chosen.isEmpty()) {
        LastFolders().insert(request.filter, QFileInfo(chosen).absolutePath());
    }
    return chosen;
}

QQueue<int>& TestFilters()
{
    static QQueue<int> filters;
    return filters;
}

QString BothCases(const QString& patterns)
{
    QStringList all;
    for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        for (const QString& variant : {pattern, pattern.toLower(), pattern.toUpper()}) {
            if (!all.contains(variant)) {
                all.append(variant);
            }
        }
    }
    return all.join(QLatin1Char(' '));
}

// The dialog's list, with its size and date columns written in the program's locale (Japanese):
// Qt writes them in the system's ("69 bytes"), whatever the program chose.
class JapaneseLocaleModel : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        constexpr int kSizeColumn = 1; // name, size, type, date modified
        constexpr int kDateColumn = 3;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex source = mapToSource(index);
        if (index.column() == kSizeColumn && !files->isDir(source)) {
            return QLocale().formattedDataSize(files->size(source));
        }
        if (index.column() == kDateColumn) {
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// The patterns of a "description|pattern|..." filter string, in order.
QStringList FilterPatterns(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList patterns;
    for (qsizetype i = 1; i < parts.size(); i += 2) {
        patterns.append(parts[i]);
    }
    return patterns;
}

// "xlsx" for the pattern "*.XLSX"; empty for "*.*", several patterns or none.
QString SuffixOf(const QString& pattern)
{
    const QString suffix = pattern.startsWith(QStringLiteral("*.")) ? pattern.mid(2) : QString();
    return suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char(';'))
               ? QString()
               : suffix.toLower();
}

} // namespace

FileDialogRequest::FileDialogRequest(FileDialogKind kind_, QString defaultSuffix_, QString filter_,
                                     int filterIndex_, QString title_)
    : kind(kind_), defaultSuffix(std::move(defaultSuffix_)), filter(std::move(filter_)),
      filterIndex(filterIndex_), title(std::move(title_))
{
}

QStringList FileDialog::NameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters.append(parts[i] + QStringLiteral(" (") + BothCases(parts[i + 1]) +
                       QLatin1Char(')'));
    }
    return filters;
}

std::unique_ptr<QFileDialog> FileDialog::Create(QWidget* parent, const FileDialogRequest& request)
{
    auto dialog = std::make_unique<QFileDialog>(parent);
    // Qt's own dialog on every platform: Japanese whatever the language of the system (Windows'
    // own dialog speaks the system's), with the dates as the program writes them.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    const bool save = request.kind == FileDialogKind::Save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (!request.title.isEmpty()) {
        dialog->setWindowTitle(request.title);
    }
    if (!request.folder.isEmpty()) {
        dialog->setDirectory(request.folder);
    }
    // Opening does not insist on an existing file: the load reports a missing one itself.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(request.defaultSuffix);
    const QStringList filters = NameFilters(request.filter);
    dialog->setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size()) {
        dialog->selectNameFilter(filters[request.filterIndex - 1]);
    }
    dialog->setProxyModel(new JapaneseLocaleModel(dialog.get()));
    if (request.defaultSuffix.isEmpty()) {
        const auto followFilter = [dialog = dialog.get(), filters,
                                   patterns =
                                       FilterPatterns(request.filter)](const QString& filter) {
            dialog->setDefaultSuffix(SuffixOf(patterns.value(filters.indexOf(filter))));
        };
        followFilter(dialog->selectedNameFilter());
        QObject::connect(dialog.get(), &QFileDialog::filterSelected, dialog.get(), followFilter);
    }
    CentreOnParentWhenShown(dialog.get());
    return dialog;
}

QString FileDialog::Run(QWidget* parent, const FileDialogRequest& request)
{
    int chosenFilter = 0;
    return Run(parent, request, chosenFilter);
}

QString FileDialog::Run(QWidget* parent, const FileDialogRequest& request, int& chosenFilter)
{
    chosenFilter = request.filterIndex;
    const FileDialogRequest shown = InLastFolder(request);
    if (Test().On()) {
        if (!TestFilters().isEmpty()) {
            chosenFilter = TestFilters().dequeue();
        }
        return RememberFolder(request, Test().Answer(shown, QString()));
    }
    const std::unique_ptr<QFileDialog> dialog = Create(parent, shown);
    const int result = dialog->exec();
    // After the overwrite question, a window manager (openbox) may leave the keyboard with no
    // window once the dialog has closed: the window the dialog belonged to asks for it back.
    if (parent != nullptr) {
        parent->window()->activateWindow();
    }
    if (result != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return QString();
    }
    chosenFilter =
        static_cast<int>(dialog->nameFilters().indexOf(dialog->selectedNameFilter())) + 1;
    return RememberFolder(request, dialog->selectedFiles().constFirst());
}

void FileDialog::SetTestMode(bool on)
{
    Test().Reset(on);
    TestFilters().clear();
    LastFolders().clear();
}

void FileDialog::SetNextFilterIndex(int index)
{
    TestFilters().enqueue(index);
}

void FileDialog::SetNextFileName(const QString& path)
{
    Test().Enqueue(path);
}

QList<FileDialogRequest> FileDialog::TakeShown()
{
    return Test().TakeShown();
}

} // namespace kasuberu
