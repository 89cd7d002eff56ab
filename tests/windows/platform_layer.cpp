#include <QtTest>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/eight_bit.h"
#include "platform/file_list_box.h"
#include "platform/file_names.h"
#include "platform/key_preview.h"
#include "platform/keystroke.h"
#include "platform/msgbox.h"
#include "platform/text_file.h"
#include "tests/support/program_folder.h"

namespace {
// Answers the next message box by a key, once it is up.
void AnswerNextBox(Qt::Key key, QString* text = nullptr, QString* title = nullptr,
                   bool* plain = nullptr) {
    QTimer::singleShot(0, [=] {
        QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (text)
            *text = box->text();
        if (title)
            *title = box->windowTitle();
        if (plain)
            *plain = box->textFormat() == Qt::PlainText;
        QTest::keyClick(box, key);
    });
}
} // namespace

class PlatformLayerTest : public QObject {
    Q_OBJECT
private slots:
    // The QString road to the 8-bit bytes keeps every byte, and a character
    // outside the basic plane is one '?', not two.
    void eightBitBytesAsTextAndBack() {
        std::string all;
        for (int b = 0; b < 256; ++b)
            all.push_back(static_cast<char>(b));
        QCOMPARE(ToEightBit(FromEightBit(all)), all);
        QCOMPARE(FromEightBit("\x80\xA0").at(0), QChar(0x20AC));
        QCOMPARE(ToEightBit(QString::fromUtf8("\xE2\x82\xAC\xE4\xB8\xAD\xF0\x9F\x98\x80")),
                 std::string("\x80??"));
    }

    void fileListMatchesAndSortsIgnoringCase() {
        TestProgramFolder folder;
        for (const char* name : {"b.MES", "A.mes", "c.txt", "Q0ABC.MES", "x.mesx"})
            folder.write(QString("TEXT/") + name, "x");
        QDir(folder.file("TEXT")).mkdir("dir.MES");
        FileListBox list;
        list.setPattern("*.MES");
        list.setPath(folder.file("TEXT"));
        QVERIFY(list.names().isEmpty()); // read only when asked
        list.refresh();
        QCOMPARE(list.names(), QStringList({"A.mes", "b.MES", "Q0ABC.MES"}));
        QCOMPARE(list.count(), 3);
        folder.write("TEXT/a0.MES", "x");
        QCOMPARE(list.names().size(), 3);
        list.refresh();
        QCOMPARE(list.names().size(), 4);
        list.setPath(folder.file("NOWHERE"));
        list.refresh();
        QVERIFY(list.names().isEmpty());
    }

    // Every entry but folders is a file here, links followed; a broken link
    // still names a file, as it does for the waiting-message check.
    void linksAndHiddenFilesListed() {
        TestProgramFolder folder;
        const QString text = folder.file("TEXT");
        folder.write("TEXT/Q0A.MES", "x");
        folder.write("TEXT/.Q0H.MES", "x");
        QDir(folder.path()).mkdir("FOLDER.MES");
        QVERIFY(QFile::link(folder.file("TEXT/Q0A.MES"), folder.file("TEXT/Q0LINK.MES")));
        QVERIFY(QFile::link(folder.file("FOLDER.MES"), folder.file("TEXT/Q0DIR.MES")));
        QVERIFY(QFile::link(folder.file("TEXT/GONE"), folder.file("TEXT/Q0BROKEN.MES")));
        QDir(text).mkdir("Q0SUB.MES");
        QStringList names = ListFileNames(text);
        names.sort();
        QCOMPARE(names, (QStringList{".Q0H.MES", "Q0A.MES", "Q0BROKEN.MES", "Q0LINK.MES"}));
        QCOMPARE(ListMatchingFiles(text, "*.mes"),
                 (QStringList{".Q0H.MES", "Q0A.MES", "Q0BROKEN.MES", "Q0LINK.MES"}));
        QVERIFY(ListFileNames(folder.file("NOWHERE")).isEmpty());
        QVERIFY(ListFileNames(QString()).isEmpty());
    }

    void removeReportsFailure() {
        TestProgramFolder folder;
        folder.write("TEXT/Q0A.MES", "x");
        const RemoveResult removed = RemoveFile(folder.file("TEXT/Q0A.MES"));
        QVERIFY(removed.ok);
        QVERIFY(removed.error.isEmpty());
        QVERIFY(!QFileInfo::exists(folder.file("TEXT/Q0A.MES")));
        const RemoveResult gone = RemoveFile(folder.file("TEXT/Q0A.MES"));
        QVERIFY(!gone.ok);
        QVERIFY(!gone.error.isEmpty());
        QDir(folder.path()).mkpath("TEXT/Q0DIR.MES/inside");
        QVERIFY(!RemoveFile(folder.file("TEXT/Q0DIR.MES")).ok);
        QVERIFY(QFileInfo(folder.file("TEXT/Q0DIR.MES")).isDir());
    }

    void namesResolvedIgnoringCase() {
        TestProgramFolder folder;
        QDir(folder.path()).rename("TEXT", "text");
        folder.write("text/q0abc.mes", "old");
        QCOMPARE(ResolvePath(folder.path(), "TEXT/Q0ABC.MES"), folder.file("text/q0abc.mes"));
        QCOMPARE(ResolvePath(folder.path(), "TEXT/Q0NEW.MES"), folder.file("text/Q0NEW.MES"));
        QCOMPARE(ResolveName(folder.path(), "SCRIPTS"), folder.file("SCRIPTS"));
    }

    void windowSeesEachKeyOnceBeforeTheControl() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new QLineEdit(&window);
        layout->addWidget(edit);
        QStringList seen;
        InstallKeyPreview(&window, [&](int key) { seen << QString("window %1").arg(key); });
        InstallControlKeyPress(edit, [&](int key) {
            seen << QString("control %1").arg(key);
            return key == 'x'; // discarded
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
        QTest::keyClicks(edit, "axb");
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(seen,
                 QStringList({"window 97", "control 97", "window 120", "control 120", "window 98",
                              "control 98", "window 13", "control 13", "window 27", "control 27"}));
        QCOMPARE(edit->text(), QStringLiteral("ab"));
    }

    void postedKeystrokeArrivesAfterTheHandler() {
        QLineEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        PostKeystroke(&edit, Qt::Key_Z, "z");
        QCOMPARE(edit.text(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(edit.text(), QStringLiteral("z"));
    }

    void realMessageBoxes() {
        QString text, title;
        bool plain = false;
        AnswerNextBox(Qt::Key_Return, &text, &title, &plain);
        QCOMPARE(MsgBox("<b>Q0ABC</b> Sure?", MsgBoxType::Question, "SAVE MESSAGE"),
                 MsgBoxAnswer::Yes);
        QCOMPARE(text, QStringLiteral("<b>Q0ABC</b> Sure?"));
        QCOMPARE(title, QStringLiteral("SAVE MESSAGE"));
        QVERIFY(plain);
        AnswerNextBox(Qt::Key_Escape);
        QCOMPARE(MsgBox("Sure?", MsgBoxType::Question, "T"), MsgBoxAnswer::No);
        AnswerNextBox(Qt::Key_Return);
        QCOMPARE(MsgBox("Stop.", MsgBoxType::Stop, "T"), MsgBoxAnswer::Ok);
    }
};

QTEST_MAIN(PlatformLayerTest)
#include "platform_layer.moc"
