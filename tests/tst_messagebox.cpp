/*
 * Checks that QtMessageBox::makeBox shows its text exactly as given, with Qt::PlainText set on
 * both the box and its inner label. It also checks that the title is MessageTitle, that the icon
 * matches the kind, and that a Question box defaults to No while other kinds offer only Ok.
 */
#include "messagebox.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>

// The program's message boxes: plain text, the default title, one icon a kind.
class tst_MessageBox : public QObject {
    Q_OBJECT
private slots:
    void messagesArePlainText_data();
    void messagesArePlainText();
};

void tst_MessageBox::messagesArePlainText_data()
{
    using Kind = QtMessageBox::Kind;
    QTest::addColumn<QString>("text");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QMessageBox::Icon>("icon");
    // Each row's text holds tags or entities that a rich-text box would render instead of showing.
    QTest::newRow("markup in a file name")
        << QStringLiteral("/tmp/<b>x</b>.exe") << Kind::Information << QMessageBox::Information;
    QTest::newRow("entity in a file name")
        << QStringLiteral("/tmp/a&lt;b.exe\n\nOverwrite?") << Kind::Question << QMessageBox::Question;
    QTest::newRow("path, tab, wrong version") << QStringLiteral("/tmp/<i>g</i>.exe\tCHOOSE THE CORRECT VERSION")
                                              << Kind::Information << QMessageBox::Information;
    QTest::newRow("failed save: warning icon")
        << QStringLiteral("Could not save /tmp/<b>g</b>.exe:\nthe file is read-only") << Kind::Warning
        << QMessageBox::Warning;
}

// The box shows the text character for character: no markup, no entities.
void tst_MessageBox::messagesArePlainText()
{
    QFETCH(QString, text);
    QFETCH(QtMessageBox::Kind, kind);
    const bool question = kind == QtMessageBox::Kind::Question;
    // With no parent the box is owned only by the unique_ptr and is never shown.
    const std::unique_ptr<QMessageBox> box = QtMessageBox::makeBox(nullptr, text, kind);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->text(), text);
    // qt_msgbox_label is the object name QMessageBox gives its text label; the label is checked
    // too because it is what actually draws the text.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), text);
    QCOMPARE(box->windowTitle(), MessageTitle);
    QTEST(box->icon(), "icon");
    // With No as the default button, pressing Enter answers No.
    if (question)
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
    else
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
}

QTEST_MAIN(tst_MessageBox)
#include "tst_messagebox.moc"
