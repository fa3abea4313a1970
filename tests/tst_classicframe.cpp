#include "classicframe.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QtTest>

// ClassicFrame's own drawing (groove, caption cut out of its top edge) and
// that the controls inside it keep the application's style and font.
class tst_ClassicFrame : public QObject {
    Q_OBJECT

private slots:
    void grooveRingsAndCaptionGap();
    void frameWithoutTitleHasNoGap();
    void controlsInsideKeepApplicationStyleAndFont();
};

namespace {

const QColor Midlight(0xCA, 0xCA, 0xCA);

QImage render(ClassicFrame& frame)
{
    QPalette pal = frame.palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Midlight, Midlight);
    frame.setPalette(pal);
    frame.setAutoFillBackground(true);
    frame.resize(120, 40);
    return frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Outer ring sunken, inner ring raised; the lighter colour of this midlight
// is white, so only the outer top/left and inner bottom/right show.
void tst_ClassicFrame::grooveRingsAndCaptionGap()
{
    ClassicFrame frame(QStringLiteral("Save"));
    const QImage image = render(frame);
    const QColor light = Midlight.lighter();
    const QRect caption = frame.captionRect();
    const int top = ClassicFrame::GrooveTop;

    QCOMPARE(caption.left(), ClassicFrame::CaptionLeft);
    QCOMPARE(caption.width(),
             frame.fontMetrics().horizontalAdvance(QStringLiteral("Save")) + 2 * ClassicFrame::CaptionPadding);

    QCOMPARE(image.pixelColor(0, top), Midlight);
    // The top and left edges own the top-right and bottom-left corners.
    QCOMPARE(image.pixelColor(0, 39), Midlight);
    QCOMPARE(image.pixelColor(119, top), Midlight);
    QCOMPARE(image.pixelColor(1, 38), light);
    QCOMPARE(image.pixelColor(118, top + 1), light);
    QCOMPARE(image.pixelColor(1, top + 1), light);
    QCOMPARE(image.pixelColor(119, 20), light);
    QCOMPARE(image.pixelColor(118, 20), Midlight);
    QCOMPARE(image.pixelColor(60, 39), light);
    QCOMPARE(image.pixelColor(60, 38), Midlight);
    for (int x = 0; x < caption.left(); ++x)
        QCOMPARE(image.pixelColor(x, top), Midlight);
    for (int x = caption.right() + 1; x < 119; ++x)
        QCOMPARE(image.pixelColor(x, top), Midlight);
    // Nothing of the groove inside the caption's box: its ends are background.
    QCOMPARE(image.pixelColor(caption.left(), top), QColor(Qt::white));
    QCOMPARE(image.pixelColor(caption.right(), top), QColor(Qt::white));
    // Above the groove there is only the caption.
    for (int x = caption.right() + 1; x < 120; ++x)
        QCOMPARE(image.pixelColor(x, top - 1), QColor(Qt::white));
}

void tst_ClassicFrame::frameWithoutTitleHasNoGap()
{
    ClassicFrame frame(QString{});
    const QImage image = render(frame);
    QVERIFY(frame.captionRect().isEmpty());
    for (int x = 0; x < 119; ++x)
        QCOMPARE(image.pixelColor(x, ClassicFrame::GrooveTop), Midlight);
}

// A style sheet on the frame would give everything inside Qt's style-sheet
// style (and stop fonts passing down); line edits drawn by it lose their text
// with some font engines.
void tst_ClassicFrame::controlsInsideKeepApplicationStyleAndFont()
{
    QWidget window;
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8);
    window.setFont(font);
    auto* frame = new ClassicFrame(QStringLiteral("Save"), &window);
    auto* box = new QLineEdit(frame);
    box->setEnabled(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(box->style(), QApplication::style());
    QCOMPARE(frame->style(), QApplication::style());
    QVERIFY(frame->styleSheet().isEmpty());
    QCOMPARE(box->font(), font);
}

QTEST_MAIN(tst_ClassicFrame)
#include "tst_classicframe.moc"
