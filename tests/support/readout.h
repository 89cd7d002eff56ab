#pragma once

#include <QString>
#include <QStringList>

class FileListBox;
class SingleCopy;

// What a test reads off the program's objects that the program itself never asks.

// The names a file list shows, in its order.
QStringList ShownNames(const FileListBox& list);

// The socket a copy with the default name listens on, in its private folder.
QString SocketPathOf(const SingleCopy& single);
