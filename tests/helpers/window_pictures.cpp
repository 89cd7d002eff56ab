// Pictures of each of the program's own windows as the screen shows them, for
// comparing one display scale with another.
//   window_pictures FOLDER OUTDIR
// Opens the main window on FOLDER, then each supporting window from it as a
// user would, and writes OUTDIR/<window>.png of each one in the screen's own
// pixels, and OUTDIR/<window>.txt: the rectangles (x y width height, in the
// window's layout pixels) of what the toolkit's style draws there for the
// screen's ratio: menu bars, scroll bars, a combo box's arrow and rim, the
// faces of the buttons (their captions are checked apart:
// OUTDIR/<window>.captions) and the rims of lists and text boxes (a framed
// label's rim is the program's: it is drawn as at 96 dpi); the style's parts
// that are sized by the font dpi (scroll bars, a combo box's arrow) alone
// again in OUTDIR/<window>.bars. And OUTDIR/icon-<size>.png: the program
// icon's picture that the window system is given for each of the icon's
// sizes. The process is started with the scale under test in QT_SCALE_FACTOR.
#include <cstdio>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTest>

#include "composer/frm_main.h"
#include "platform/msgbox.h"
#include "platform/window_setup.h"
#include "store/program_state.h"

namespace {
void Settle() {
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

QWidget* ShownWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name)
            return w;
    return nullptr;
}

QString RectLine(const QWidget* window, const QWidget* widget, QRect rect) {
    rect.moveTopLeft(widget->mapTo(window, rect.topLeft()));
    return QStringLiteral("%1 %2 %3 %4\n")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

void WriteStyleAreas(const QWidget* w, const QString& path, const QString& captionsPath,
                     const QString& barsPath) {
    QString areas, captions, bars;
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisible())
            continue;
        if (qobject_cast<const QMenuBar*>(c) || qobject_cast<const QScrollBar*>(c))
            areas += RectLine(w, c, c->rect());
        if (qobject_cast<const QScrollBar*>(c))
            bars += RectLine(w, c, c->rect());
        if (qobject_cast<const QPushButton*>(c))
            captions += RectLine(w, c, c->rect());
        if (const auto* combo = qobject_cast<const QComboBox*>(c)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxArrow, combo);
            areas += RectLine(w, c, arrow);
            bars += RectLine(w, c, arrow);
        }
        // The rims of lists and text boxes, and of combo boxes.
        int f = 0;
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(c))
            f = area->frameWidth();
        if (qobject_cast<const QComboBox*>(c))
            f = 3;
        if (f > 0) {
            const QRect r = c->rect();
            for (const QRect& rim : {QRect(r.left(), r.top(), r.width(), f),
                                     QRect(r.left(), r.bottom() - f + 1, r.width(), f),
                                     QRect(r.left(), r.top(), f, r.height()),
                                     QRect(r.right() - f + 1, r.top(), f, r.height())})
                areas += RectLine(w, c, rim);
        }
    }
    for (const auto& [file, text] :
         {std::pair{path, areas}, std::pair{captionsPath, captions}, std::pair{barsPath, bars}}) {
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toLatin1());
    }
}

// The window's picture in the screen's pixels, drawn as for the screen, in
// files named `file` (the window's name unless given).
bool Shoot(const QString& name, const QString& out, QString file = QString()) {
    if (file.isEmpty())
        file = name;
    Settle();
    QWidget* w = ShownWindow(name);
    if (!w) {
        std::fprintf(stderr, "window_pictures: no window %s\n", qPrintable(name));
        return false;
    }
    WriteStyleAreas(w, out + file + ".txt", out + file + ".captions", out + file + ".bars");
    const QImage picture = w->grab().toImage();
    return picture.convertToFormat(QImage::Format_RGB32).save(out + file + ".png");
}

void Click(QWidget* window, const char* name) {
    QTest::mouseClick(window->findChild<QWidget*>(QLatin1String(name)), Qt::LeftButton);
}
} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_pictures FOLDER OUTDIR\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);
    SetMsgBoxAnswerer([](const QString&, MsgBoxType, const QString&) { return MsgBoxAnswer::Ok; });
    const QString out = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');
    // As the window system's platform asks for a window's icon: each size the
    // icon has, at the desktop's scale.
    const QIcon icon = ProgramIcon();
    for (const QSize& size : icon.availableSizes())
        icon.pixmap(size).toImage().save(out + QStringLiteral("icon-%1.png").arg(size.width()));
    ProgramState state;
    state.ProgramFolder = QString::fromLocal8Bit(argv[1]);
    FrmMain main(state);
    main.Form_Load();
    main.show();
    bool ok = Shoot(QStringLiteral("FrmMain"), out);
    const auto fromMenu = [&](const char* action, const QString& window) {
        main.findChild<QAction*>(QLatin1String(action))->trigger();
        ok = Shoot(window, out) && ok;
        if (QWidget* w = ShownWindow(window))
            w->close();
        Settle();
    };
    const auto fromButton = [&](const char* button, const QString& window) {
        Click(&main, button);
        ok = Shoot(window, out) && ok;
        if (QWidget* w = ShownWindow(window))
            w->close();
        Settle();
    };
    fromMenu("callsmnu", QStringLiteral("newcall"));
    fromButton("Command3D2", QStringLiteral("sigform"));
    fromButton("Command3D9", QStringLiteral("RE_EDIT"));
    fromButton("Command3D10", QStringLiteral("deletemes"));
    fromMenu("aboutmnu", QStringLiteral("about"));
    // The wizard's first window, then its second after the first's five
    // pages, answered as a user answers them.
    main.findChild<QAction*>(QStringLiteral("wizmnu"))->trigger();
    ok = Shoot(QStringLiteral("wiz1"), out) && ok;
    if (QWidget* w1 = ShownWindow(QStringLiteral("wiz1"))) {
        const auto type = [&](const char* box, const char* text) {
            auto* edit = w1->findChild<QLineEdit*>(QLatin1String(box));
            edit->setFocus();
            QTest::keyClicks(edit, QLatin1String(text));
        };
        // Each covered page as it comes up: wiz1-2 to wiz1-5.
        const auto page = [&](int number) {
            ok = Shoot(QStringLiteral("wiz1"), out, QStringLiteral("wiz1-%1").arg(number)) && ok;
        };
        for (const char* step : {"btnf3", "Command2"})
            Click(w1, step);
        page(2);
        type("Text1", "T");
        Click(w1, "Command4");
        page(3);
        type("Text2", "Q0ABC");
        Click(w1, "Command6");
        page(4);
        Click(w1, "Command3D2");
        page(5);
        Click(w1, "Command10");
        ok = Shoot(QStringLiteral("WIZ2"), out) && ok;
    }
    return ok ? 0 : 1;
}
