#pragma once

#include <QDialog>

class QLineEdit;
class QListView;
class QModelIndex;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace kasuberu {

// The help window: the help file's text, with its contents (built from the file's headings) and
// an index (the headings and the terms the file marks with anchors named "idx:term") beside it.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the HTML (UTF-8) help file at path and rebuilds contents and index from it.
    // Returns false, leaving the window as it was, when the file cannot be read.
    bool openFile(const QString& path);

private:
    QWidget* createIndexPage();
    void buildContents();
    void buildIndex();
    void filterIndex(const QString& text);
    void openCurrentIndexEntry();
    void showContentsEntry(const QTreeWidgetItem* item);
    void showIndexEntry(const QModelIndex& entry);
    void showPosition(int position);

    QTreeWidget* m_contents;
    QLineEdit* m_indexFilter;
    // The index shows the entries that the filter lets through; the others are not in the
    // view's model at all, so screen readers see what the eye sees.
    QStandardItemModel* m_indexEntries;
    QSortFilterProxyModel* m_filteredIndex;
    QListView* m_index;
    QTextBrowser* m_text;
};

} // namespace kasuberu
