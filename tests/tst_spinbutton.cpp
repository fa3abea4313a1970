#include "spinbutton.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

class tst_SpinButton : public QObject {
    Q_OBJECT
private slots:
    void startsAtZeroWithClassicSize();
    void setValue_data();
    void setValue();
    void arrowsStopAtTheEnds_data();
    void arrowsStopAtTheEnds();
    void mouseOnEitherArrow_data();
    void mouseOnEitherArrow();
    void keysStepWhileFocused();
    void heldArrowRepeatsUpToTheEnd();
    void focusShowsInTheArrows();
    void arrowsAreWholeTrianglesAtEveryRatio_data();
    void arrowsAreWholeTrianglesAtEveryRatio();
};

void tst_SpinButton::startsAtZeroWithClassicSize()
{
    SpinButton spin;
    QCOMPARE(spin.value(), 0);
    QCOMPARE(spin.minimum(), 0);
    QCOMPARE(spin.maximum(), 10);
    QCOMPARE(spin.size(), QSize(17, 17));
}

void tst_SpinButton::setValue_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("changes");
    QTest::newRow("inside the range") << 0 << 7 << true << 7 << 1;
    QTest::newRow("the maximum") << 3 << 10 << true << 10 << 1;
    QTest::newRow("equal to the current value") << 4 << 4 << true << 4 << 0;
    QTest::newRow("above the maximum") << 5 << 11 << false << 5 << 0;
    QTest::newRow("far above") << 5 << 255 << false << 5 << 0;
    QTest::newRow("below the minimum") << 2 << -1 << false << 2 << 0;
}

void tst_SpinButton::setValue()
{
    QFETCH(int, start);
    QFETCH(int, wanted);
    QFETCH(bool, accepted);
    QFETCH(int, after);
    QFETCH(int, changes);
    SpinButton spin;
    spin.setValue(start);
    QSignalSpy spy(&spin, &SpinButton::Change);
    QCOMPARE(spin.setValue(wanted), accepted);
    QCOMPARE(spin.value(), after);
    QCOMPARE(spy.count(), changes);
}

void tst_SpinButton::arrowsStopAtTheEnds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("after");
    QTest::newRow("up from the middle") << 4 << 1 << 5;
    QTest::newRow("down from the middle") << 4 << -1 << 3;
    QTest::newRow("up at the maximum") << 10 << 1 << 10;
    QTest::newRow("down at the minimum") << 0 << -1 << 0;
}

void tst_SpinButton::arrowsStopAtTheEnds()
{
    QFETCH(int, start);
    QFETCH(int, direction);
    QFETCH(int, after);
    SpinButton spin;
    spin.setValue(start);
    QSignalSpy spy(&spin, &SpinButton::Change);
    spin.stepBy(direction);
    QCOMPARE(spin.value(), after);
    QCOMPARE(spy.count(), after == start ? 0 : 1);
}

void tst_SpinButton::mouseOnEitherArrow_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("after");
    QTest::newRow("upper arrow") << QPoint(8, 3) << 6;
    QTest::newRow("lower arrow") << QPoint(8, 13) << 4;
}

void tst_SpinButton::mouseOnEitherArrow()
{
    QFETCH(QPoint, point);
    QFETCH(int, after);
    SpinButton spin;
    spin.setValue(5);
    spin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spin));
    QSignalSpy spy(&spin, &SpinButton::Change);
    QTest::mouseClick(&spin, Qt::LeftButton, {}, point);
    QCOMPARE(spin.value(), after);
    QCOMPARE(spy.count(), 1);
}

void tst_SpinButton::keysStepWhileFocused()
{
    SpinButton spin;
    spin.setValue(5);
    QTest::keyClick(&spin, Qt::Key_Up);
    QTest::keyClick(&spin, Qt::Key_Up);
    QCOMPARE(spin.value(), 7);
    QTest::keyClick(&spin, Qt::Key_Down);
    QCOMPARE(spin.value(), 6);
}

// Held down, the arrow keeps stepping and stops at the end of the range
// without wrapping; releasing it ends the repeat.
void tst_SpinButton::heldArrowRepeatsUpToTheEnd()
{
    SpinButton spin;
    spin.setValue(5);
    spin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spin));
    QSignalSpy spy(&spin, &SpinButton::Change);
    QTest::mousePress(&spin, Qt::LeftButton, {}, QPoint(8, 3));
    QCOMPARE(spin.value(), 6);
    QTRY_COMPARE(spin.value(), 10);
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, QPoint(8, 3));
    QCOMPARE(spy.count(), 5);
    QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(8, 13));
    QCOMPARE(spin.value(), 9);
}

// The tip of the up arrow (centre column, row 3) takes the highlight colour
// while the control has the keyboard focus.
void tst_SpinButton::focusShowsInTheArrows()
{
    QWidget window;
    auto* spin = new SpinButton(&window);
    auto* other = new SpinButton(&window);
    other->move(20, 0);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QPoint tip(8, 3);
    const auto tipColour = [&] { return QColor(spin->grab().toImage().pixel(tip)); };

    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(tipColour(), spin->palette().color(QPalette::ButtonText));
    spin->setFocus();
    QTRY_VERIFY(spin->hasFocus());
    QCOMPARE(tipColour(), spin->palette().color(QPalette::Highlight));
}

namespace {

int device(int v, qreal ratio)
{
    return int(std::floor(v * ratio + 0.5));
}

// One row of an arrow: its first and last device column.
struct Run {
    int left;
    int right;
    int width() const { return right - left + 1; }
};

// The rows of glyph-coloured pixels between device rows top and bottom
// (exclusive), each required to be one unbroken run.
QList<Run> glyphRows(const QImage& image, QRgb glyph, int top, int bottom)
{
    QList<Run> rows;
    for (int y = top; y < bottom; ++y) {
        QList<int> columns;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == glyph)
                columns.append(x);
        }
        if (columns.isEmpty())
            continue;
        if (columns.back() - columns.front() + 1 != columns.size())
            return {}; // a broken row is no triangle
        rows.append({columns.front(), columns.back()});
    }
    return rows;
}

} // namespace

void tst_SpinButton::arrowsAreWholeTrianglesAtEveryRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("enabled");
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        QTest::addRow("%g enabled", ratio) << ratio << true;
        QTest::addRow("%g disabled", ratio) << ratio << false;
    }
}

// Each arrow is one triangle on one vertical axis near the middle of its
// button. At whole ratios it is the 5 x 3 arrow with every pixel grown to
// its device block; at the others its rows are 1, 3, 5 ... device pixels,
// each edge one pixel further out per row. The down arrow is the up arrow
// upside down.
void tst_SpinButton::arrowsAreWholeTrianglesAtEveryRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, enabled);
    const QRgb glyph = qRgb(255, 0, 0);
    SpinButton spin;
    spin.setEnabled(enabled);
    QPalette palette = spin.palette();
    palette.setColor(enabled ? QPalette::ButtonText : QPalette::Dark, QColor(glyph));
    spin.setPalette(palette);
    const int width = spin.width(), height = spin.height();
    QImage image(device(width, ratio), device(height, ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        spin.render(&painter);
    }

    // Inside each button, within its bevel (disabled, the bevel's dark lines
    // take the glyph's colour too).
    const auto inside = [&](int top, int bottom) {
        QImage part = image.copy(device(2, ratio), device(top, ratio), device(width - 2, ratio) - device(2, ratio),
                                 device(bottom, ratio) - device(top, ratio));
        part.setDevicePixelRatio(1);
        return glyphRows(part, glyph, 0, part.height());
    };
    const QList<Run> up = inside(1, height / 2 - 2);
    const QList<Run> down = inside(height / 2 + 1, height - 2);

    QList<int> widths;
    const int whole = int(ratio);
    if (whole == ratio) {
        for (int row = 0; row < 3 * whole; ++row)
            widths.append(whole * (2 * (row / whole) + 1));
    } else {
        const int rows = int(std::floor((5 * ratio + 1) / 2 + 0.5));
        for (int row = 0; row < rows; ++row)
            widths.append(2 * row + 1);
    }
    QCOMPARE(up.size(), widths.size());
    QCOMPARE(down.size(), widths.size());
    for (qsizetype i = 0; i < widths.size(); ++i) {
        QCOMPARE(up[i].width(), widths[i]);
        QCOMPARE(down[down.size() - 1 - i].width(), widths[i]);
        QCOMPARE(up[i].left + up[i].right, up[0].left + up[0].right);
        QCOMPARE(down[i].left + down[i].right, up[0].left + up[0].right);
    }
    // The axis lies within a device pixel of the button's middle.
    const qreal axis = device(2, ratio) + (up[0].left + up[0].right + 1) / 2.0;
    QVERIFY2(std::abs(axis - image.width() / 2.0) <= 1.0, qPrintable(QString::number(axis)));
}

QTEST_MAIN(tst_SpinButton)
#include "tst_spinbutton.moc"
