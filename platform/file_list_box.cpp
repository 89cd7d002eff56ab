/*
 * Fills a list widget with the matching names of one folder. Setting the path or pattern only
 * stores it; a refresh then reads the folder and replaces the kept names and the shown rows
 * together, so the two agree.
 */
#include "platform/file_list_box.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/eight_bit.h"
#include "platform/file_names.h"
#include "rules/file_name_rules.h"

QStringList ListMatchingFiles(const QString& folder, const QString& pattern) {
    const std::string glob = ToEightBit(pattern);
    // Each name folded once, so the sort compares plain strings.
    std::vector<std::pair<QString, QString>> keyed;
    for (QString& name : ListFileNames(folder))
        if (MatchesPattern(ToEightBit(name), glob))
            keyed.emplace_back(name.toCaseFolded(), std::move(name));
    // Pairs compare by folded key, then by the real name, so A.TXT comes before a.txt whatever
    // order the folder gave.
    std::sort(keyed.begin(), keyed.end());
    QStringList names;
    names.reserve(static_cast<qsizetype>(keyed.size()));
    for (auto& [key, name] : keyed)
        names.append(std::move(name));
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
