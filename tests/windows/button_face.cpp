/*
 * Compares two drawings of the same push button, one by DrawButtonFace and one by the
 * application's style, and requires them to be identical. The data method crosses a set of button
 * states with four sizes, and the test builds one style option per row and hands it to both
 * painters. Drawn prepares the same ground for each, so a difference can come only from the face.
 */
#include <QtTest>

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "controls/button_face.h"

namespace {
constexpr QRgb Ground = qRgb(212, 208, 200);

QImage Drawn(const QStyleOptionButton& option, bool own) {
    // The picture is four pixels larger than the button, whose rectangle starts at (2, 2). This
    // leaves a margin of two pixels on each side, where painting outside the rectangle would show
    // up.
    QImage picture(option.rect.size() + QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without the fill the comparison could differ at
    // random.
    picture.fill(Ground);
    QPainter painter(&picture);
    if (own)
        DrawButtonFace(painter, option);
    else
        QApplication::style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter);
    return picture;
}
} // namespace

// The face the program draws for a button is the style's face at 100 %, to
// the pixel, in every state a button is drawn in.
class ButtonFaceTest : public QObject {
    Q_OBJECT

private slots:
    void sameAsTheStyleAt100_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("features");
        const int on = QStyle::State_Enabled;
        const int focus = on | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        const struct {
            const char* name;
            int state;
            int features;
        } states[] = {
            {"raised", on | QStyle::State_Raised, 0},
            {"disabled", QStyle::State_Raised, 0},
            {"pressed", on | QStyle::State_Sunken, 0},
            {"checked", on | QStyle::State_On, 0},
            {"under the pointer", on | QStyle::State_MouseOver, 0},
            {"focus by key", focus, 0},
            {"focus by mouse", on | QStyle::State_HasFocus, 0},
            {"default", on,
             QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton},
            {"default, disabled", 0, QStyleOptionButton::DefaultButton},
            {"may be default", on, QStyleOptionButton::AutoDefaultButton},
        };
        // The last size is tiny, so the edges and the focus mark have hardly any room.
        for (const QSize size : {QSize(81, 25), QSize(121, 33), QSize(40, 41), QSize(6, 5)})
            for (const auto& s : states)
                QTest::addRow("%dx%d %s", size.width(), size.height(), s.name)
                    << size << s.state << s.features;
    }
    void sameAsTheStyleAt100() {
        QFETCH(QSize, size);
        QFETCH(int, state);
        QFETCH(int, features);
        QPushButton button;
        QStyleOptionButton option;
        // initFrom also sets the rectangle and the state from the widget, so it has to run before
        // the row's values replace them.
        option.initFrom(&button);
        option.rect = QRect(QPoint(2, 2), size);
        option.state = QStyle::State(state);
        option.features = QStyleOptionButton::ButtonFeatures(features);
        QCOMPARE(Drawn(option, true), Drawn(option, false));
    }
};

QTEST_MAIN(ButtonFaceTest)
#include "button_face.moc"
