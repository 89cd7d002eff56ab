/*
 * Fills and reads a temporary program folder, with every relative name resolved by file().
 */
#include "tests/support/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestProgramFolder::TestProgramFolder() {
    QDir(dir_.path()).mkpath(QStringLiteral("TEXT"));
    QDir(dir_.path()).mkpath(QStringLiteral("SCRIPTS"));
}

void TestProgramFolder::write(const QString& relative, const QByteArray& bytes) const {
    const QString path = file(relative);
    // Makes the parent folders first, so a name such as A/B/C.TXT can be written in one call.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray TestProgramFolder::read(const QString& relative) const {
    QFile f(file(relative));
    // A file that cannot be opened reads as empty, the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
