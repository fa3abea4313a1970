#include "tabstopdelegate.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QListWidget>
#include <QProxyStyle>
#include <QStringListModel>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QtTest>

#include <map>

// The slot list's rows drawn by TabStopDelegate: fields in columns as wide as
// the widest, and the selected row readable in every style and whether the
// list, or its window, has the focus.
class tst_TabStopDelegate : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void selectedRowIsReadable_data();
    void selectedRowIsReadable();
    void fieldsEndAtRunsOfTabs_data();
    void fieldsEndAtRunsOfTabs();
    void columnsFollowTheWidestField_data();
    void columnsFollowTheWidestField();
    void columnsFollowTheRowsAsTheyChange();
    void eachRowIsDrawnOnce();

private:
    QStyle* originalStyle_ = nullptr;
};

namespace {

// Like the Windows Vista style: a light selection with the ordinary dark
// text on it, whatever the palette's HighlightedText says.
class LightSelectionStyle : public QProxyStyle {
public:
    LightSelectionStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            element == CE_ItemViewItem && item) {
            QStyleOptionViewItem light = *item;
            light.palette.setColor(QPalette::Highlight, QColor(0xCC, 0xE8, 0xFF));
            light.palette.setColor(QPalette::HighlightedText, light.palette.color(QPalette::Text));
            QProxyStyle::drawControl(element, &light, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Counts the items the style draws.
class CountingStyle : public QProxyStyle {
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_ItemViewItem)
            ++items;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    mutable int items = 0;
};

double luminance(QRgb rgb)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// 1 for equal colours up to 21 for black on white.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb mostCommonColour(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

} // namespace

void tst_TabStopDelegate::init()
{
    originalStyle_ = QStyleFactory::create(QApplication::style()->name());
}

void tst_TabStopDelegate::cleanup()
{
    QApplication::setStyle(originalStyle_);
}

// clang-format off
void tst_TabStopDelegate::selectedRowIsReadable_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("state");
    for (const char* style : {"fusion", "windows", "windowsvista", "light selection"}) {
        for (const char* state : {"focused", "unfocused", "inactive window"})
            QTest::addRow("%s, %s", style, state) << QString::fromLatin1(style) << QString::fromLatin1(state);
    }
}
// clang-format on

// The row's fill is its most common colour; its text must stand out from it
// with a luminance contrast of at least 3 (the toolkit's own white on its
// standard selection blue has 3.7; white on a light selection has about 1.2),
// over enough pixels to be glyphs rather than a stray edge.
void tst_TabStopDelegate::selectedRowIsReadable()
{
    QFETCH(QString, style);
    QFETCH(QString, state);
    if (style == QLatin1String("light selection")) {
        QApplication::setStyle(new LightSelectionStyle);
    } else {
        if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
            QSKIP("this style is not built for this platform");
        QApplication::setStyle(style);
    }

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new QListWidget;
    list->setItemDelegate(new TabStopDelegate(list));
    list->addItems({QStringLiteral("1:\tEurope \t\t - 0"), QStringLiteral("2:\tAfrica \t\t - 1"),
                    QStringLiteral("5:\tPrimerLeague\t - 4")});
    list->setCurrentRow(1);
    auto* other = new QLineEdit;
    layout->addWidget(list);
    layout->addWidget(other);
    window.resize(240, 160);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QWidget elsewhere;
    if (state == QLatin1String("unfocused")) {
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
    } else {
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
    }
    if (state == QLatin1String("inactive window")) {
        elsewhere.setGeometry(300, 0, 100, 100);
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QTRY_VERIFY(!window.isActiveWindow());
    }

    const QImage viewport = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Inside the row's edges, where a style draws selection borders and focus frames.
    const QRect row = list->visualItemRect(list->item(1)).adjusted(3, 2, -3, -2);
    const QImage area = viewport.copy(row);
    const QRgb fill = mostCommonColour(area);
    int textPixels = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            textPixels += contrast(area.pixel(x, y), fill) >= 3.0;
    QVERIFY2(textPixels >= 20,
             qPrintable(
                 QStringLiteral("%1 text pixels stand out from the fill %2").arg(textPixels).arg(QColor(fill).name())));
}

// A run of tabs ends one field; a tab at either end leaves an empty field there.
void tst_TabStopDelegate::fieldsEndAtRunsOfTabs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("empty") << "" << QStringList{""};
    QTest::newRow("no tab") << "abc" << QStringList{"abc"};
    QTest::newRow("a run of three tabs") << "a\t\t\tb\tc" << QStringList{"a", "b", "c"};
    QTest::newRow("tab first") << "\ta" << QStringList{"", "a"};
    QTest::newRow("tabs last") << "a\t\t" << QStringList{"a", ""};
}

void tst_TabStopDelegate::fieldsEndAtRunsOfTabs()
{
    QFETCH(QString, text);
    QFETCH(QStringList, fields);
    QCOMPARE(TabStopDelegate::fields(text), fields);
}

void tst_TabStopDelegate::columnsFollowTheWidestField_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("offsets");
    // Every character is 10 pixels wide, and the gap 5.
    QTest::newRow("no rows") << QStringList{} << QList<int>{};
    QTest::newRow("no tab") << QStringList{"abc"} << QList<int>{0};
    QTest::newRow("one tab or two end a field alike")
        << QStringList{"1:\tEurope \t\t - 0", "5:\tPrimerLeague\t - 4"} << QList<int>{0, 25, 150};
    QTest::newRow("the widest field of any row sets the column")
        << QStringList{"1:\tEurope \t\t - 0", "13:\tOtherLatinAmerican\t - 9", "9:\tLigaBBVA\t - 8"}
        << QList<int>{0, 35, 220};
    QTest::newRow("a row without the field takes no part")
        << QStringList{"a\tbb\tc", "dddddd"} << QList<int>{0, 15, 40};
}

void tst_TabStopDelegate::columnsFollowTheWidestField()
{
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, offsets);
    QList<QStringList> fields;
    for (const QString& row : rows)
        fields.append(TabStopDelegate::fields(row));
    const auto width = [](const QString& field) { return int(field.size()) * 10; };
    QCOMPARE(TabStopDelegate::columnOffsets(fields, width, 5), offsets);
}

// The columns are measured once for all rows; a row that changes, comes or
// goes moves them all the same.
void tst_TabStopDelegate::columnsFollowTheRowsAsTheyChange()
{
    QStringListModel model({QStringLiteral("a\tb"), QStringLiteral("c\td")});
    TabStopDelegate delegate;
    QStyleOptionViewItem option;
    option.font = QApplication::font();
    const QModelIndex second = model.index(1);
    const int before = delegate.sizeHint(option, second).width();

    const QString longName = QStringLiteral("a much longer name");
    model.setData(model.index(0), longName + QStringLiteral("\tb"));
    const int widened = delegate.sizeHint(option, second).width();
    QCOMPARE(widened - before, QFontMetrics(option.font).horizontalAdvance(longName)
                                   - QFontMetrics(option.font).horizontalAdvance(QStringLiteral("a")));

    model.removeRows(0, 1);
    QCOMPARE(delegate.sizeHint(option, model.index(0)).width(), before);
    model.insertRows(0, 1);
    model.setData(model.index(0), longName + QStringLiteral("\tb"));
    QCOMPARE(delegate.sizeHint(option, model.index(1)).width(), widened);
}

// The style is asked for its text colour once for a state, not once a row:
// painting rows in two states draws each row once, plus one learning draw for
// each state.
void tst_TabStopDelegate::eachRowIsDrawnOnce()
{
    auto* style = new CountingStyle; // the application's from here on
    QApplication::setStyle(style);
    QStringListModel model({QStringLiteral("1:\tEurope\t - 0"), QStringLiteral("2:\tAfrica\t - 1"),
                            QStringLiteral("3:\tAsia\t - 2"), QStringLiteral("4:\tOceania\t - 3")});
    TabStopDelegate delegate;
    QImage image(200, 20, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (int round = 0; round < 2; ++round) {
        for (int row = 0; row < model.rowCount(); ++row) {
            QStyleOptionViewItem option;
            option.rect = image.rect();
            option.palette = QApplication::palette();
            option.state = QStyle::State_Enabled | (row == 1 ? QStyle::State_Selected : QStyle::State_None);
            delegate.paint(&painter, option, model.index(row));
        }
    }
    QCOMPARE(style->items, 2 * model.rowCount() + 2);
}

QTEST_MAIN(tst_TabStopDelegate)
#include "tst_tabstopdelegate.moc"
