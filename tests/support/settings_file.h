#pragma once

#include <QByteArray>
#include <QFile>

// The settings file as the program writes it, from the golden file of the
// fixtures (written with the size 12), with the size given instead.
inline QByteArray SettingsFile(const QByteArray& size) {
    QFile golden(QStringLiteral(BT_FIXTURES "/settings/bramtove.ini"));
    if (!golden.open(QIODevice::ReadOnly))
        qFatal("the golden settings file cannot be read");
    QByteArray bytes = golden.readAll();
    const QByteArray line = "\r\nFONTSIZE=12\r\n";
    const qsizetype at = bytes.indexOf(line);
    if (at < 0)
        qFatal("the golden settings file has no size line");
    return bytes.replace(at, line.size(), "\r\nFONTSIZE=" + size + "\r\n");
}
