#include "platform/file_list_box.h"

#include <QDir>

#include "platform/eight_bit.h"
#include "rules/file_name_rules.h"

QStringList ListMatchingFiles(const QString& folder, const QString& pattern) {
    const std::string glob = ToEightBit(pattern);
    QStringList names;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
        if (MatchesPattern(ToEightBit(entry), glob))
            names.append(entry);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {}

void FileListBox::setPath(const QString& path) {
    path_ = path;
}

void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
}

void FileListBox::refresh() {
    names_ = path_.isEmpty() ? QStringList() : ListMatchingFiles(path_, pattern_);
    clear();
    addItems(names_);
}
