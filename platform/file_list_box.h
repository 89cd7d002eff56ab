#pragma once

#include <QListWidget>
#include <QStringList>

// The names of the files in one folder that match a pattern, ignoring case,
// sorted ignoring case. The list is read when refresh() is called, never by
// itself; a missing folder gives an empty list.
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);
    QString path() const { return path_; }
    void setPath(const QString& path);
    QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    void refresh();
    // The names as of the last refresh.
    const QStringList& names() const { return names_; }

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    QStringList names_;
};

// The plain files in `folder` whose names match `pattern` ignoring case,
// sorted ignoring case.
QStringList ListMatchingFiles(const QString& folder, const QString& pattern);
