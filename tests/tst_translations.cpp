/*
 * Tests the program's translations. They check how a translation is chosen from the user's
 * languages, that every .ts file is built in, loads, is finished and keeps the English text's
 * placeholders and spacing, and that the windows fit their controls in every language. They also
 * check that failure reasons reach the user translated. Each test installs its translator through
 * ScopedTranslator before it builds a window through MainWindowFixture, so the texts set while the
 * window is built are already translated. MarkingTranslator wraps every text it is asked for, and
 * shownTexts and unmarkedRest then find whatever was shown without it.
 */
#include "button_xp_testaccess.h"
#include "classicframe.h"
#include "droppicture.h"
#include "failuretext.h"
#include "frmcredits.h"
#include "frmmainfixture.h"
#include "frmversion.h"
#include "spinbutton.h"
#include "translations.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

namespace {

// The pair that wraps every text MarkingTranslator returns; unmarkedRest deletes everything from
// one opening mark to the next closing mark.
const QString MarkOpen = QStringLiteral("\u27E6");
const QString MarkClose = QStringLiteral("\u27E7");

// A translation into a made-up language that marks every text it is asked
// for, ours and Qt's alike: whatever shows up unmarked never went through
// the translation system.
class MarkingTranslator : public QTranslator {
public:
    // Context, disambiguation and count are ignored, so every lookup succeeds: "Open" comes back
    // as MarkOpen + "Open" + MarkClose.
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return MarkOpen + QString::fromUtf8(sourceText) + MarkClose;
    }
    // It loads no file, so this override makes it report content of its own instead of answering
    // from loaded data.
    bool isEmpty() const override { return false; }
};

// Installed for the life of one test, removed on every way out.
class ScopedTranslator {
public:
    // Takes ownership. A null pointer is allowed and installs nothing, which is how the English
    // runs go without a translator.
    explicit ScopedTranslator(std::unique_ptr<QTranslator> translator) : translator_(std::move(translator))
    {
        if (translator_)
            QCoreApplication::installTranslator(translator_.get());
    }
    // Runs before translator_ is destroyed, so the application never keeps a pointer to a deleted
    // translator.
    ~ScopedTranslator()
    {
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
    }
    // A copy would remove the same translator a second time.
    ScopedTranslator(const ScopedTranslator&) = delete;
    ScopedTranslator& operator=(const ScopedTranslator&) = delete;

private:
    std::unique_ptr<QTranslator> translator_;
};

// A string_view need not end in a null, so the size is passed explicitly.
QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// What the windows show that is the game's, not ours: slot names and region
// labels, the game versions, the program's name.
QStringList untranslatedTexts()
{
    QStringList texts{QStringLiteral("Torvane"), QStringLiteral("NonDvd")};
    for (const LeagueSlot& slot : LeagueSlots)
        texts << fromView(slot.label) << fromView(slot.listName) << fromView(slot.property);
    for (const MapTexture& texture : MapTextures)
        texts << fromView(texture.regionLabel);
    return texts;
}

// The part of a shown text that is neither marked nor one of `allowed`.
QString unmarkedRest(QString text, QStringList allowed)
{
    // Longest first, so that "Copa Libertadores ?" goes before "Libertadores".
    std::sort(allowed.begin(), allowed.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // Non-greedy, so in "⟦A⟧ x ⟦B⟧" only the two marked parts go and " x " stays to be judged.
    // DotMatchesEverything lets a marked text span line breaks. Static, so it is built once.
    static const QRegularExpression marked(MarkOpen + QStringLiteral(".*?") + MarkClose,
                                           QRegularExpression::DotMatchesEverythingOption);
    // Marked parts go first, so an allowed text is only removed where it stands outside any mark.
    text.remove(marked);
    for (const QString& data : allowed)
        text.remove(data);
    return text;
}

// Leftover digits, punctuation and spaces pass; only a letter counts as text that escaped
// translation, e.g. a rest of " 5: " passes.
bool hasLetters(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// Every text a window shows, with where it was found: titles, menus, labels,
// captions, frames, fields and what the accessibility tree reads out.
QList<std::pair<QString, QString>> shownTexts(QWidget* window)
{
    QList<std::pair<QString, QString>> texts;
    // Empty texts are skipped. Each entry carries the object's name and the kind of text, to name
    // the culprit when a check fails.
    const auto add = [&texts](const QObject* where, const QString& what, const QString& text) {
        if (!text.isEmpty())
            texts.append({where->objectName() + u' ' + what, text});
    };
    add(window, QStringLiteral("title"), window->windowTitle());
    // findChildren does not return the window itself, so it is put first to have its own actions
    // and accessible texts checked too.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(label, QStringLiteral("text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button, QStringLiteral("text"), button->text());
        // Checked whether or not the widget also passed the QAbstractButton cast above, so a
        // caption is collected even where text() is empty.
        if (auto* button = qobject_cast<Button_XP*>(widget))
            add(button, QStringLiteral("caption"), button->Caption());
        if (auto* frame = qobject_cast<QGroupBox*>(widget))
            add(frame, QStringLiteral("title"), frame->title());
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            add(field, QStringLiteral("text"), field->text());
        if (auto* menu = qobject_cast<QMenu*>(widget))
            add(menu, QStringLiteral("title"), menu->title());
        // Actions of menus, the menu bar and any other widget, including those that appear in no
        // visible place.
        for (QAction* action : widget->actions())
            add(action, QStringLiteral("action"), action->text());
        // A widget may have no accessible interface, and then only its other texts are collected.
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget)) {
            add(widget, QStringLiteral("accessible name"), accessible->text(QAccessible::Name));
            add(widget, QStringLiteral("accessible description"), accessible->text(QAccessible::Description));
        }
    }
    return texts;
}

QStringList tsFiles()
{
    // The build passes the .ts file names as one comma-separated macro.
    return QStringLiteral(TORVANE_TS_FILES).split(u',');
}

QString translationName(const QString& tsFile)
{
    // Strips the fixed prefix and the ".ts" suffix: "torvane_pt_BR.ts" has 16 characters, so
    // mid(8, 16 - 8 - 3) gives "pt_BR".
    return tsFile.mid(8, tsFile.size() - 8 - 3); // torvane_<name>.ts
}

// One message of a .ts file, with the name of the context it sits in.
struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// Returns an empty list if the file cannot be opened, which the caller's non-empty check turns
// into a failure.
QList<TsMessage> readTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TsMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    // readNextStartElement stops at each end element and returns false. The atEnd test keeps the
    // loop going until the end of the document, and the isStartElement check skips those stops.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        // Entered rather than skipped, so their children are read.
        if (name == u"TS" || name == u"context")
            continue;
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // Starts a new message with the current context, so no source is carried over from the
            // one before.
            message = {context, {}, {}, {}};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            message.translation = xml.readElementText();
            // A message is recorded only when its translation element is read.
            messages.append(message);
        } else {
            // Elements such as locations and comments are skipped whole, with their children.
            xml.skipCurrentElement();
        }
    }
    return messages;
}

QStringList placeholders(const QString& text)
{
    // Matches %1, %L2 and %10 as single placeholders.
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    // Sorted, so a translation may reorder its placeholders but must use the same ones: "%2 of %1"
    // and "%1: %2" both give ["%1", "%2"].
    found.sort();
    return found;
}

// For a text that is all whitespace, this and trailingSpace both return the whole text.
QString leadingSpace(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(n).isSpace())
        ++n;
    return text.left(n);
}

QString trailingSpace(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(text.size() - 1 - n).isSpace())
        ++n;
    return text.right(n);
}

// Every caption of ours inside its control, every label inside its window and
// clear of its neighbours.
void checkFits(QWidget* window, const QString& language)
{
    // The slot names stand where the game's own layout put them, whatever the language.
    static const QStringList untranslated = untranslatedTexts();
    // The window's own rectangle, in the window's coordinates, against which mapped label boxes
    // are checked.
    const QRect client = window->rect();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Widgets hidden under the window take no room, so their texts cannot crowd anything.
        if (!widget->isVisibleTo(window))
            continue;
        const QString where = language + u' ' + widget->objectName();
        // The caption must lie wholly inside the button's content area, both as measured through
        // the test access class.
        if (auto* button = qobject_cast<Button_XP*>(widget)) {
            const Rect caption = Button_XPTestAccess::captionRect(*button);
            const Rect content = Button_XPTestAccess::contentRect(*button);
            QVERIFY2(caption.left >= content.left && caption.right <= content.right && caption.top >= content.top
                         && caption.bottom <= content.bottom,
                     qPrintable(where + QStringLiteral(": ") + button->Caption()));
        } else if (auto* frame = qobject_cast<ClassicFrame*>(widget)) {
            // The frame's caption must lie inside the frame itself.
            QVERIFY2(frame->rect().contains(frame->captionRect()),
                     qPrintable(where + QStringLiteral(": ") + frame->title()));
        } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
            // A radio button whose text needs more width than it has would be cut off.
            QVERIFY2(option->sizeHint().width() <= option->width(), qPrintable(where));
        } else if (auto* label = qobject_cast<QLabel*>(widget);
                   label && !label->text().isEmpty() && !untranslated.contains(label->text())) {
            // Labels take the size of their text: it must stay inside what
            // holds it and off every neighbour.
            const QRect box = label->geometry();
            // geometry() is in the parent's coordinates, so it is checked against the parent's own
            // rectangle.
            QVERIFY2(label->parentWidget()->rect().contains(box),
                     qPrintable(where + QStringLiteral(": ") + label->text()));
            // Mapped to window coordinates, so a label in a nested parent is checked against the
            // window too.
            QVERIFY2(client.contains(QRect(label->mapTo(window, QPoint()), box.size())), qPrintable(where));
            // Only direct children of the same parent are neighbours. Any visible one the label's
            // box touches fails the check.
            for (QWidget* sibling : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (sibling == label || !sibling->isVisibleTo(window))
                    continue;
                QVERIFY2(!box.intersects(sibling->geometry()),
                         qPrintable(where + QStringLiteral(" overlaps ") + sibling->objectName()));
            }
        }
    }
}

// Each line of the start screen's words on a row of its own and whole in it,
// not elided.
void checkStartWordsFit(const DropPicture& picture, const QString& language)
{
    // An empty list would let the loop below pass without checking anything.
    QVERIFY(!picture.startScreenWords().isEmpty());
    for (const DropPicture::Words& words : picture.startScreenWords()) {
        const QString where = language + QStringLiteral(" start words: ") + words.text;
        const QStringList lines = words.text.split(u'\n');
        // An explicit line break may not make more lines than the box has rows.
        QVERIFY2(lines.size() <= words.rows, qPrintable(where));
        const QFontMetrics metrics(words.font);
        for (const QString& line : lines) {
            // A blank line would be a row left empty.
            QVERIFY2(!line.trimmed().isEmpty(), qPrintable(where));
            // Measured with the font the words are painted in, so the check matches what is drawn.
            QVERIFY2(metrics.horizontalAdvance(line) <= words.box.width(),
                     qPrintable(where + QStringLiteral(": ") + line));
        }
    }
}

} // namespace

class tst_translations : public QObject {
    Q_OBJECT

private slots:
    void choosesFromTheUsersLanguages_data();
    void choosesFromTheUsersLanguages();
    void buildsInEveryTranslation();
    void translationIsCompleteAndKeepsItsSource_data();
    void translationIsCompleteAndKeepsItsSource();
    void noShownTextEscapesTranslation();
    void fitsItsControls_data();
    void fitsItsControls();
    void everyReasonHasItsPhrase();
    void failureReasonInTheLanguage_data();
    void failureReasonInTheLanguage();
};

void tst_translations::choosesFromTheUsersLanguages_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");

    // The "nothing" row expects no translation when the user lists no languages at all.
    const QStringList none;
    // clang-format off
    QTest::newRow("language with territory") << QStringList{"de-DE", "de"} << "de";
    // An empty expected name in the rows below means no translation, so the English text is shown.
    QTest::newRow("exact territory") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("other territory of a language") << QStringList{"pt-PT", "pt"} << "pt_BR";
    QTest::newRow("territory we have no file for") << QStringList{"es-MX"} << "es";
    QTest::newRow("first language without a file") << QStringList{"nl-NL", "fr-FR"} << "fr";
    QTest::newRow("English first") << QStringList{"en-US", "de-DE"} << "";
    QTest::newRow("English after a language without a file") << QStringList{"nl-NL", "en-GB", "pl-PL"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("nothing") << none << "";
    QTest::newRow("no file for any") << QStringList{"ja-JP", "ko-KR"} << "";
    // clang-format on
}

// Each row names the user's languages in order of preference and the file expected to be chosen.
void tst_translations::choosesFromTheUsersLanguages()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    // A fixed list rather than builtInTranslations, so the rows do not depend on which files a
    // build contains.
    const QStringList available{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                                QStringLiteral("it"), QStringLiteral("pl"), QStringLiteral("pt_BR")};
    QCOMPARE(chooseTranslation(uiLanguages, available), chosen);
}

// Every .ts file is in the program, and each loads.
void tst_translations::buildsInEveryTranslation()
{
    QStringList expected;
    for (const QString& ts : tsFiles())
        expected.append(translationName(ts));
    // The comparison below is order-sensitive, so the expected names are sorted.
    expected.sort();
    QCOMPARE(builtInTranslations(), expected);
    for (const QString& name : expected) {
        QTranslator translator;
        // The resource path is built from the name, so each translation must be found inside the
        // program.
        QVERIFY2(translator.load(translationResource(name)), qPrintable(name));
        QVERIFY(!translator.isEmpty());
    }
}

void tst_translations::translationIsCompleteAndKeepsItsSource_data()
{
    QTest::addColumn<QString>("file");
    // The source folder, or where a test run copied the files (scripts/windows).
    const QString folder = qEnvironmentVariable("TORVANE_TEST_TS_DIR", QStringLiteral(TORVANE_TS_DIR));
    for (const QString& ts : tsFiles())
        QTest::newRow(qPrintable(ts)) << folder + u'/' + ts;
}

// Finished, with the same placeholders, line breaks, tabs and surrounding
// spaces as the English text.
void tst_translations::translationIsCompleteAndKeepsItsSource()
{
    QFETCH(QString, file);
    const QList<TsMessage> messages = readTs(file);
    QVERIFY2(!messages.isEmpty(), qPrintable(file));
    for (const TsMessage& m : messages) {
        const QString where = m.context + QStringLiteral(": ") + m.source;
        // A type such as "unfinished", "vanished" or "obsolete" fails the check; only finished
        // messages have none.
        QVERIFY2(m.type.isEmpty(), qPrintable(m.type + QStringLiteral(" ") + where));
        QVERIFY2(!m.translation.trimmed().isEmpty(), qPrintable(where));
        QCOMPARE(placeholders(m.translation), placeholders(m.source));
        // Equal counts of line breaks and tabs keep the layout the English text asks for.
        QCOMPARE(m.translation.count(u'\n'), m.source.count(u'\n'));
        QCOMPARE(m.translation.count(u'\t'), m.source.count(u'\t'));
        QCOMPARE(leadingSpace(m.translation), leadingSpace(m.source));
        QCOMPARE(trailingSpace(m.translation), trailingSpace(m.source));
    }
    // Polish typesetting keeps a one-letter word (w, z, i, o, u, a) off the
    // end of a line: a no-break space follows it.
    if (file.endsWith(QLatin1String("_pl.ts"))) {
        // Matches a one-letter word followed by an ordinary space or a line break. The lookbehind
        // leaves out letters inside a word and the letter of a "%a" placeholder. "w domu" fails;
        // "w" followed by a no-break space passes.
        static const QRegularExpression oneLetterAtABreak(QStringLiteral("(?<![\\w%])[wziouaWZIOUA][ \\n]"),
                                                          QRegularExpression::UseUnicodePropertiesOption);
        for (const TsMessage& m : messages)
            QVERIFY2(!oneLetterAtABreak.match(m.translation).hasMatch(), qPrintable(m.translation));
    }
}

// With every text marked, the three windows, their messages and the file
// dialog show nothing of ours unmarked.
void tst_translations::noShownTextEscapesTranslation()
{
    // Installed before the fixture and the window exist, so every text set while they are built is
    // marked as well.
    ScopedTranslator marking(std::make_unique<MarkingTranslator>());
    MainWindowFixture fixture;
    QStringList allowed = untranslatedTexts();
    // Paths and file names are shown as they are.
    allowed << QDir::toNativeSeparators(fixture.dir.path()) << fixture.dir.path();
    for (const char* file : {"a.exe", "b.exe", "missing.exe", "game.exe", "other.exe"})
        allowed << QString::fromLatin1(file);

    // Building, showing and every step after this run with the marking translator installed.
    auto window = fixture.makeWindow();
    window->show();
    // Taken from the live window after show, so it is allowed exactly as displayed.
    allowed << window->windowTitle(); // the program's name and version
    QList<std::pair<QString, QString>> texts = shownTexts(window.get());
    // The start screen's words, painted over its picture.
    QVERIFY(window->Picture1()->startWords());
    for (const DropPicture::Words& words : window->Picture1()->startScreenWords())
        texts.append({QStringLiteral("Picture1 start words"), words.text});

    // Messages before and after loading, the file dialog, a wrong version.
    window->findChild<QAction*>(QStringLiteral("Cmd_Zapisz"))->trigger();
    MainWindowFixture::dropFiles(*window, {fixture.makeExe(QStringLiteral("a.exe"), factoryBytes()),
                                           fixture.makeExe(QStringLiteral("b.exe"), factoryBytes())});
    // The dialog answers with a file that does not exist, so the open that follows fails.
    fixture.fileDialog.answer = fixture.dir.filePath(QStringLiteral("missing.exe"));
    window->findChild<QAction*>(QStringLiteral("cmdOpenExe"))->trigger();
    // Asked once, so its title and filters were really shown and are collected below.
    QCOMPARE(fixture.fileDialog.calls, 1);
    texts.append({QStringLiteral("file dialog title"), fixture.fileDialog.askedTitle});
    for (const QString& filter : fixture.fileDialog.askedFilters)
        texts.append({QStringLiteral("file dialog filter"), filter});

    MainWindowFixture::dropFiles(*window, {fixture.makeExe(QStringLiteral("game.exe"), factoryBytes())});
    // Changing this spinner shows an edit caption and a preview, so both are collected.
    window->UpDown(4)->setValue(5); // an edit caption and a preview
    texts += shownTexts(window.get());
    // The loaded file is patched on disk before the two saves that follow.
    QVERIFY(patchFile(fixture.gameExe(), BlockOffset + 2, "\x07")); // changed on disk
    window->findChild<QAction*>(QStringLiteral("Cmd_Zapisz"))->trigger();
    fixture.messages.answer = true;
    window->findChild<QAction*>(QStringLiteral("Cmd_Zapisz"))->trigger();

    Baza::Bytes wrong = factoryBytes();
    // A different last byte makes the dropped file another version of the game, which opens the
    // version window.
    wrong.back() = 11;
    MainWindowFixture::dropFiles(*window, {fixture.makeExe(QStringLiteral("other.exe"), wrong)});
    QVERIFY(window->versionWindow());
    texts += shownTexts(window->versionWindow());
    // Accepting closes the choice, so the credits window can be opened next.
    emit window->versionWindow()->findChild<Button_XP*>(QStringLiteral("cmd_Accept"))->Click();

    window->findChild<QAction*>(QStringLiteral("cmdCredits"))->trigger();
    QVERIFY(window->creditsWindow());
    // The version history is the program's own record, kept in English.
    for (const QString& line : window->creditsWindow()->findChild<QPlainTextEdit*>()->toPlainText().split(u'\n'))
        allowed.append(line);
    texts += shownTexts(window->creditsWindow());

    for (const QString& message : fixture.messages.informations + fixture.messages.questions)
        texts.append({QStringLiteral("message"), message});
    // A lower bound for information messages and an exact count for questions show the steps above
    // really reached their messages.
    QVERIFY(fixture.messages.informations.size() >= 5);
    QCOMPARE(fixture.messages.questions.size(), 2);

    // Whatever is left of a text once its marked parts and allowed texts are removed must hold no
    // letters; the failure names where it was found and the whole text.
    for (const auto& [where, text] : texts) {
        const QString rest = unmarkedRest(text, allowed);
        QVERIFY2(!hasLetters(rest), qPrintable(where + QStringLiteral(": \"") + text + u'"'));
    }
}

void tst_translations::fitsItsControls_data()
{
    QTest::addColumn<QString>("name");
    // An empty name means English with no translator installed.
    QTest::newRow("English") << QString();
    for (const QString& name : builtInTranslations())
        QTest::newRow(qPrintable(name)) << name;
}

// The main window with every slot's edit caption, the version chooser and
// the credits window, in each language.
void tst_translations::fitsItsControls()
{
    QFETCH(QString, name);
    auto translator = std::make_unique<QTranslator>();
    if (!name.isEmpty())
        QVERIFY(translator->load(translationResource(name)));
    // For English the loaded-nothing translator is dropped and a null pointer passed, so none is
    // installed.
    ScopedTranslator installed(name.isEmpty() ? nullptr : std::move(translator));
    const QString language = name.isEmpty() ? QStringLiteral("en") : name;

    MainWindowFixture fixture;
    auto window = fixture.loadedWindow();
    window->show();
    // Waiting until the window is exposed makes the layout final before any geometry is measured.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QRect client = window->centralWidget()->rect();
    // A menu bar wider than the window would hide its last menus.
    QVERIFY(window->menuBar()->sizeHint().width() <= window->width());
    for (int i = 0; i < SlotCount; ++i) {
        SpinButton* spin = window->UpDown(i);
        // Toggling each slot's spinner makes Label18 show that slot's edit caption, which must
        // stay inside the central widget.
        spin->setValue(spin->value() == 0 ? 1 : 0);
        QLabel* caption = window->Label18();
        QVERIFY2(client.contains(caption->geometry()), qPrintable(language + u' ' + caption->text()));
    }
    checkFits(window->centralWidget(), language);
    checkStartWordsFit(*window->Picture1(), language);

    // The last byte changed to 11 brings up the version window, as in
    // noShownTextEscapesTranslation.
    Baza::Bytes wrong = factoryBytes();
    wrong.back() = 11;
    MainWindowFixture::dropFiles(*window, {fixture.makeExe(QStringLiteral("other.exe"), wrong)});
    QVERIFY(window->versionWindow());
    checkFits(window->versionWindow(), language);
    emit window->versionWindow()->findChild<Button_XP*>(QStringLiteral("cmd_Accept"))->Click();

    window->findChild<QAction*>(QStringLiteral("cmdCredits"))->trigger();
    QVERIFY(window->creditsWindow());
    checkFits(window->creditsWindow(), language);
    // The credits name the release this program is, in every language.
    const QString credits = window->creditsWindow()->findChild<QLabel*>(QStringLiteral("Label1"))->text();
    // The version macro is a string literal, joined to the leading space at compile time.
    QVERIFY2(credits.contains(QStringLiteral(" " TORVANE_VERSION)), qPrintable(language + u' ' + credits));
}

// Every reason has a phrase in the model's table, and every language
// translates it.
void tst_translations::everyReasonHasItsPhrase()
{
    // Counts from 1, so reason 0 is not checked.
    for (int i = 1; i < blockfile::ReasonCount; ++i) {
        const char* source = blockfile::englishPhrase(static_cast<blockfile::Reason>(i));
        // An empty phrase fails, naming the reason's number.
        QVERIFY2(*source, qPrintable(QString::number(i)));
        for (const QString& name : builtInTranslations()) {
            QTranslator translator;
            QVERIFY(translator.load(translationResource(name)));
            // Each built-in translation is loaded afresh and must have the phrase in the
            // "blockfile::reason" context; a missing entry comes back empty.
            QVERIFY2(!translator.translate("blockfile::reason", source).isEmpty(),
                     qPrintable(name + u' ' + QString::fromUtf8(source)));
        }
    }
    // The system's own words, where it has any for the code (Windows has
    // none for one it does not know), follow the number.
    const QString system = failureText({blockfile::Reason::System, 9999});
    // Code 9999 may or may not have a system message; either form passes as long as the number
    // comes first.
    QVERIFY2(system == u"system error 9999" || system.startsWith(u"system error 9999: "), qPrintable(system));
}

void tst_translations::failureReasonInTheLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");

    // Each failure is paired with the English phrase its message must not show.
    const std::pair<const char*, const char*> failures[] = {
        {"open a missing file", blockfile::englishPhrase(blockfile::Reason::NoSuchFile)},
        {"save over a folder", blockfile::englishPhrase(blockfile::Reason::IsAFolder)},
        {"save a shortened file", blockfile::englishPhrase(blockfile::Reason::TooShort)},
        {"save another version", blockfile::englishPhrase(blockfile::Reason::OtherVersion)},
    };
    // One row for each language and failure, named after both.
    for (const QString& name : builtInTranslations()) {
        for (const auto& [failure, reason] : failures)
            QTest::newRow(qPrintable(name + u' ' + QLatin1String(failure)))
                << name << QString::fromLatin1(failure) << QString::fromLatin1(reason);
    }
}

// A failed open or save names the reason in the window's language, the
// record's own refusals as much as those of the file calls.
void tst_translations::failureReasonInTheLanguage()
{
    QFETCH(QString, name);
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    auto translator = std::make_unique<QTranslator>();
    QVERIFY(translator->load(translationResource(name)));
    // Looked up in the file before it is installed, to learn what the message must end with.
    const QString translated = translator->translate("blockfile::reason", qPrintable(reason));
    // Equal to the English would make the absence check at the end prove nothing.
    QVERIFY2(!translated.isEmpty() && translated != reason, qPrintable(reason));
    ScopedTranslator installed(std::move(translator));

    MainWindowFixture fixture;
    auto window = fixture.loadedWindow();
    QString path = fixture.gameExe();
    // A failed save is expected among the warnings, and a failed open among the information
    // messages.
    QStringList* shown = &fixture.messages.warnings;
    if (failure == QLatin1String("open a missing file")) {
        // Native separators, so the path can be matched as it appears in the message.
        path = QDir::toNativeSeparators(fixture.dir.filePath(QStringLiteral("missing.exe")));
        fixture.fileDialog.answer = path;
        window->findChild<QAction*>(QStringLiteral("cmdOpenExe"))->trigger();
        shown = &fixture.messages.informations;
    } else {
        // The loaded game file is removed and something else put in its place, so the save meets a
        // folder, a shortened file or another version.
        QVERIFY(QFile::remove(path));
        if (failure == QLatin1String("save over a folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (failure == QLatin1String("save a shortened file")) {
            // Rewritten at 4096, to make the shortened file the save must refuse.
            fixture.makeExe(QStringLiteral("game.exe"), factoryBytes(), 4096);
        } else {
            Baza::Bytes other = factoryBytes();
            other.back() = 11;
            fixture.makeExe(QStringLiteral("game.exe"), other);
        }
        // Answers yes, so the save goes ahead and reaches its failure.
        fixture.messages.answer = true;
        window->findChild<QAction*>(QStringLiteral("Cmd_Zapisz"))->trigger();
    }
    // Exactly one message, so the failure is reported once and in the expected kind.
    QCOMPARE(shown->size(), 1);
    const QString message = shown->front();
    // The path is named, and the translated reason closes the message on a line of its own.
    QVERIFY2(message.contains(path) && message.endsWith(u'\n' + translated), qPrintable(message));
    // The English phrase must not be shown alongside the translation.
    QVERIFY2(!message.contains(reason), qPrintable(message));
}

QTEST_MAIN(tst_translations)
#include "tst_translations.moc"
