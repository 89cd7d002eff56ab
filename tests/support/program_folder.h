#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh program folder for one test, with empty TEXT and SCRIPTS folders.
class TestProgramFolder {
public:
    TestProgramFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }
    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir dir_;
};
