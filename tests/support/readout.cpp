/*
 * Collects a file list's shown names row by row, and builds the socket path from a single copy's
 * folder.
 */
#include "tests/support/readout.h"

#include "controls/file_list_box.h"
#include "platform/single_copy.h"

QStringList ShownNames(const FileListBox& list) {
    QStringList shown;
    for (int row = 0; row < list.count(); ++row)
        shown << list.shownName(row);
    return shown;
}

QString SocketPathOf(const SingleCopy& single) {
    return single.folder() + QStringLiteral("/bramtove.sock");
}
