#include <QtTest>

#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

#include "platform/file_dialog.h"
#include "platform/msgbox.h"
#include "platform/window_setup.h"
#include "tests/support/main_window.h"
#include "tests/support/program_folder.h"

class WindowGeometryTest : public QObject {
    Q_OBJECT
private slots:
    // The program icon shows the hand that holds the pencil: beside the page's
    // lower right, where only the hand and its sleeve are drawn, the 32-pixel
    // picture is mostly drawn, not see-through.
    void programIconShowsTheWritingHand() {
        const QImage icon = ProgramIcon().pixmap(32, 32).toImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        int drawn = 0, all = 0;
        for (int y = 16; y < 28; ++y)
            for (int x = 25; x < 32; ++x, ++all)
                drawn += qAlpha(icon.pixel(x, y)) > 128 ? 1 : 0;
        QVERIFY2(drawn * 2 > all, qPrintable(QStringLiteral("%1 of %2").arg(drawn).arg(all)));
    }

    // The main window's frame, title bar counted, is centred on the screen.
    void mainWindowFrameCentred() {
        MainWindowFixture f;
        FrmMain& w = f.start();
        const QPoint centre = w.screen()->geometry().center();
        QTRY_VERIFY2((w.frameGeometry().center() - centre).manhattanLength() <= 1,
                     qPrintable(QStringLiteral("frame centre %1,%2, screen centre %3,%4")
                                    .arg(w.frameGeometry().center().x())
                                    .arg(w.frameGeometry().center().y())
                                    .arg(centre.x())
                                    .arg(centre.y())));
        QVERIFY(w.frameGeometry().size() != w.size());
    }

    // The "Paste File" dialog opens wide enough that no column's text is cut
    // short and every column shows.
    void pasteFileDialogFitsItsColumns() {
        TestProgramFolder folder;
        folder.write(QStringLiteral("NOTES.TXT"), QByteArray(189, 'x'));
        folder.write(QStringLiteral("LONGER.TXT"), QByteArray(1023, 'x'));
        SetFileDialogAnswerer({});
        bool looked = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(view);
            // The two files and the folders TEXT and SCRIPTS.
            QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 4);
            // Once the folder is read, no column is narrower than its texts
            // and the list shows every column whole.
            QHeaderView* header = view->header();
            const auto cutShort = [&] {
                QStringList cut;
                for (int column = 1; column < header->count(); ++column) {
                    const int needs =
                        static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column);
                    if (header->sectionSize(column) < needs)
                        cut << QStringLiteral("column %1: %2 < %3")
                                   .arg(column)
                                   .arg(header->sectionSize(column))
                                   .arg(needs);
                }
                if (view->viewport()->width() < header->length())
                    cut << QStringLiteral("list %1 < %2")
                               .arg(view->viewport()->width())
                               .arg(header->length());
                return cut.join(QStringLiteral("; "));
            };
            QTRY_COMPARE(cutShort(), QString());
            looked = true;
            dialog->reject();
        });
        const auto chosen =
            OpenFileDialog(nullptr, {.title = QStringLiteral("Paste File"),
                                     .filters = {QStringLiteral("Text File (*.TXT)")},
                                     .defaultSuffix = QStringLiteral("TXT"),
                                     .folder = folder.path()});
        QVERIFY(looked);
        QVERIFY(!chosen);
    }
};

QTEST_MAIN(WindowGeometryTest)
#include "window_geometry.moc"
