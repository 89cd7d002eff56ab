#pragma once

#include <string>
#include <vector>

#include <QListView>
#include <QStringList>

class FileNameModel;

// The names of the files in one folder that match a pattern, ignoring case,
// sorted ignoring case (rules/file_name_order.h). A name is the file's own
// bytes, shown with a replacement character where they are no text, and acted
// on by those bytes. The list is read when refresh() is called, never by
// itself; a missing folder gives an empty list.
//
// A file is picked by a click of the left button, or by Enter or Space on the
// highlighted row; the keys that move through a list (arrows, Home, End, Page
// Up and Down, typed letters) move the highlight only. After a refresh the
// first row is highlighted, with a focus mark while the list has the focus.
// Once a click has picked, the rest of that click (its release, and the second
// click of a double-click) reaches no window of the program.
class FileListBox : public QListView {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);
    ~FileListBox() override;
    QString path() const { return path_; }
    void setPath(const QString& path);
    QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    void refresh();

    // The names as of the last refresh, in the list's order.
    int count() const;
    const std::string& nameBytes(int row) const;
    QString shownName(int row) const;
    // The row of the name shown so, or -1.
    int rowOfShownName(const QString& name) const;
    // The highlighted row, -1 when the list is empty.
    int highlightedRow() const;
    QRect rowRect(int row) const;

signals:
    // A pick: the row picked, or -1 for a pick in a list with no names.
    void picked(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    FileNameModel* model_;
};

// The names of the plain files in `folder` whose names match `pattern`
// ignoring case, as bytes, sorted ignoring case.
std::vector<std::string> ListMatchingFileNames(const QString& folder, const QString& pattern);
// The same names as they are shown.
QStringList ListMatchingFiles(const QString& folder, const QString& pattern);
