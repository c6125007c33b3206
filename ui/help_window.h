#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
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
    void showIndexEntry(const QListWidgetItem* item);
    void showPosition(int position);

    QTreeWidget* m_contents;
    QLineEdit* m_indexFilter;
    QListWidget* m_index;
    QTextBrowser* m_text;
};

} // namespace kasuberu
