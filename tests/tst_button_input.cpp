/*
 * Drives Button_XP through scripted pointer, key and focus input and compares an ordered log of
 * everything it does with expected lists. A Recorder stands in for the sound player, the link
 * opener and the pointer probe. The Harness installs it through ScopedService and connects every
 * button signal and a redraw observer, so each one appends a line to the same log. It then hands
 * the button to a StepPlayer, which turns strings such as "press left 10 10" into Qt events sent
 * straight to the button. Most tests are data-driven: each row gives steps and the exact log they
 * must produce. Tests that need a real window, a modal dialog, the program's own probe or a button
 * destroyed in mid-step build their own objects instead of the Harness.
 */
#include "button_xp.h"
#include "button_xp_testaccess.h"
#include "linkopener.h"
#include "pointerprobe.h"
#include "scopedservice.h"
#include "soundplayer.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QtTest>

namespace {

// Everything the button does that a user or a window can notice, in order:
// its events, the sounds it plays, the links it opens and the look of each
// redraw the input asks for.
struct Recorder final : SoundPlayer, LinkOpener, PointerProbe {
    // One shared log in the order things happened; several tests clear it after their setup calls
    // so that only the input under test is compared.
    QStringList log;
    // What widgetUnderPointer answers. The "pointer" step sets it to the button or to the other
    // widget; a new Recorder starts at null, which is over nothing of ours.
    QWidget* under = nullptr;
    // Counts prepare calls without logging them, so the logs compared elsewhere stay free of them;
    // pointerEntryAndFocusPrepareTheSound checks this count.
    int prepared = 0;

    void play(const QString& path) override { log << QStringLiteral("sound ") + path; }
    void prepare() override { ++prepared; }
    // Both link paths log with their own prefix and report success, so goToUrl can tell from the
    // log alone which path a URL took.
    bool openWithShell(const QUrl& address) override
    {
        log << QStringLiteral("shell ") + address.toString();
        return true;
    }
    bool navigate(const QUrl& address) override
    {
        log << QStringLiteral("navigate ") + address.toString();
        return true;
    }
    QWidget* widgetUnderPointer() const override { return under; }
};

// Joins numbers with spaces as QString::number writes them, so whole values lose their fraction:
// {1, 0, 10.0, 10.0} becomes "1 0 10 10".
QString args(std::initializer_list<double> values)
{
    QStringList parts;
    for (double v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}

// Plays steps on a button, one per string: "press left 10 10", "press
// left+shift 10 10", "release left 10 10", "double left 12 12", "move 100 10",
// "pointer on", "enter 10 10", "pointer off", "tick", "keydown space",
// "keydown space repeat", "keyup space", "keyup space repeat", "keydown a",
// "keyup a", "focusin", "focusout", "disable"; a key step may end in "@time"
// for its timestamp. The button may go away in a handler during a step.
class StepPlayer {
public:
    // The button is held in a QPointer, so a button deleted by a signal handler reads as null
    // instead of dangling.
    StepPlayer(Button_XP* button, Recorder& rec, QWidget& elsewhere) : button_(button), rec_(rec), elsewhere_(elsewhere)
    {
    }

    // On failure QVERIFY2 returns only from this function, so callers must check
    // QTest::currentTestFailed to stop.
    void play(const QString& step)
    {
        QVERIFY2(button_, "the button went before the last step");
        runStep(step.split(QLatin1Char(' ')));
    }

private:
    // Any name but "right" or "middle", "left" included, gives the left button.
    static Qt::MouseButton mouseButton(const QString& name)
    {
        if (name == QLatin1String("right"))
            return Qt::RightButton;
        if (name == QLatin1String("middle"))
            return Qt::MiddleButton;
        return Qt::LeftButton;
    }

    // Looks for modifier names among the "+"-joined parts of a press word, so "left+shift" yields
    // Shift and "left" yields none.
    static Qt::KeyboardModifiers modifiers(const QStringList& parts)
    {
        Qt::KeyboardModifiers m;
        if (parts.contains(QLatin1String("shift")))
            m |= Qt::ShiftModifier;
        if (parts.contains(QLatin1String("ctrl")))
            m |= Qt::ControlModifier;
        if (parts.contains(QLatin1String("alt")))
            m |= Qt::AltModifier;
        return m;
    }

    void sendMouse(QEvent::Type type, const QStringList& words)
    {
        // The first "+" part names the button; the others can only be modifiers.
        const QStringList pressed = words.at(1).split(QLatin1Char('+'));
        const Qt::MouseButton b = mouseButton(pressed.first());
        const QPointF pos(words.at(2).toDouble(), words.at(3).toDouble());
        // held_ keeps the buttons down across steps: a press or double click adds the bit and a
        // release clears it. A later move therefore reports it, as "MouseMove 1 0 100 10" does
        // after a left press.
        held_ = type == QEvent::MouseButtonRelease ? (held_ & ~b) : (held_ | b);
        // The local position is pos itself and the global one is mapped from the button, so both
        // agree for any handler that reads either.
        QMouseEvent event(type, pos, button_->mapToGlobal(pos), b, held_, modifiers(pressed));
        QCoreApplication::sendEvent(button_, &event);
    }

    void sendMove(const QStringList& words)
    {
        const QPointF pos(words.at(1).toDouble(), words.at(2).toDouble());
        // A move names no button of its own but carries the held set, so a drag still shows the
        // pressed button.
        QMouseEvent event(QEvent::MouseMove, pos, button_->mapToGlobal(pos), Qt::NoButton, held_, Qt::NoModifier);
        QCoreApplication::sendEvent(button_, &event);
    }

    void sendKey(QEvent::Type type, const QStringList& words)
    {
        const bool space = words.at(1) == QLatin1String("space");
        // Letters map from their first character onto Qt's run of letter keys: "a" gives Key_A,
        // which the button reports as 65 in KeyDown.
        const int key = space ? Qt::Key_Space : Qt::Key_A + (words.at(1).at(0).unicode() - u'a');
        const bool repeat = words.contains(QLatin1String("repeat"));
        // The text is " " for space and the word itself otherwise; the button turns it into
        // KeyPress, so "keydown a" logs "KeyPress 97".
        QKeyEvent event(type, key, Qt::NoModifier, space ? QStringLiteral(" ") : words.at(1), repeat);
        // An optional trailing "@time" sets the timestamp, which the repeat tests use to pair a
        // release with a press stamped with the same time.
        if (words.last().startsWith(QLatin1Char('@')))
            event.setTimestamp(words.last().mid(1).toULongLong());
        QCoreApplication::sendEvent(button_, &event);
    }

    void runStep(const QStringList& words)
    {
        const QString& verb = words.first();
        if (verb == QLatin1String("press"))
            sendMouse(QEvent::MouseButtonPress, words);
        else if (verb == QLatin1String("release"))
            sendMouse(QEvent::MouseButtonRelease, words);
        else if (verb == QLatin1String("double"))
            sendMouse(QEvent::MouseButtonDblClick, words);
        else if (verb == QLatin1String("move"))
            sendMove(words);
        else if (verb == QLatin1String("enter")) {
            // An enter event at the given point, with the global position mapped as for the mouse
            // events.
            const QPointF pos(words.at(1).toDouble(), words.at(2).toDouble());
            QEnterEvent event(pos, pos, button_->mapToGlobal(pos));
            QCoreApplication::sendEvent(button_, &event);
        } else if (verb == QLatin1String("pointer"))
            rec_.under = words.at(1) == QLatin1String("on") ? static_cast<QWidget*>(button_.data()) : &elsewhere_;
        else if (verb == QLatin1String("disable"))
            button_->setEnabled(false);
        else if (verb == QLatin1String("tick"))
            Button_XPTestAccess::hoverTimerTick(*button_);
        else if (verb == QLatin1String("keydown"))
            sendKey(QEvent::KeyPress, words);
        else if (verb == QLatin1String("keyup"))
            sendKey(QEvent::KeyRelease, words);
        else if (verb == QLatin1String("focusin") || verb == QLatin1String("focusout")) {
            // Focus in and out are sent straight to the button, so no window or real focus change
            // is needed.
            QFocusEvent event(verb == QLatin1String("focusin") ? QEvent::FocusIn : QEvent::FocusOut);
            QCoreApplication::sendEvent(button_, &event);
        } else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + words.join(QLatin1Char(' '))));
    }

    // Turns null when a handler deletes the button; play checks it before every step.
    QPointer<Button_XP> button_;
    Recorder& rec_;
    QWidget& elsewhere_;
    // Mouse buttons held at the moment, starting with none.
    Qt::MouseButtons held_;
};

// One button with the recorder in place of the desktop; the pointer starts
// over nothing of ours.
class Harness {
public:
    // Sets a fixed object name, the initial properties and a size of 80 x 30, then polishes.
    // Polishing turns mouse tracking on, so moves with no button held reach the button
    // (mouseTrackingIsOnOncePolished checks this). The log is wired last.
    Harness()
    {
        button.setObjectName(QStringLiteral("Button_XP1"));
        button.InitProperties();
        button.resize(80, 30);
        button.ensurePolished();
        record();
    }

    // Steps as StepPlayer takes them.
    void run(const QStringList& steps)
    {
        // Stops at the first failed step, since a failure inside play returns only from play and
        // the later steps would act on a broken state.
        for (const QString& step : steps) {
            player_.play(step);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Declared before the button, so the recorder and the other widget are destroyed after it.
    Recorder rec;
    QWidget elsewhere;
    Button_XP button;

private:
    void record()
    {
        QStringList& log = rec.log;
        // Each redraw that input asks for logs one "draw" line named from the pressed flag and the
        // hover state. Both give "draw pressed+hover", and neither gives "draw normal".
        Button_XPTestAccess::setInputRedrawObserver(button, [this] {
            const bool p = button.isPressedFlag();
            const bool h = Button_XPTestAccess::isHovering(button);
            rec.log << QStringLiteral("draw ") + (p && h ? "pressed+hover" : p ? "pressed" : h ? "hover" : "normal");
        });
        // Each signal logs its name and arguments through args. MouseDown logs button, shift, x
        // and y, so a left press at (10, 10) gives "MouseDown 1 0 10 10". The data shows right as
        // 2 and middle as 4, and shift, ctrl and alt as 1, 2 and 4.
        QObject::connect(&button, &Button_XP::Click, [&log] { log << QStringLiteral("Click"); });
        QObject::connect(&button, &Button_XP::MouseDown, [&log](short b, short s, float x, float y) {
            log << QStringLiteral("MouseDown ") + args({double(b), double(s), x, y});
        });
        QObject::connect(&button, &Button_XP::MouseUp, [&log](short b, short s, float x, float y) {
            log << QStringLiteral("MouseUp ") + args({double(b), double(s), x, y});
        });
        QObject::connect(&button, &Button_XP::MouseMove, [&log](short b, short s, float x, float y) {
            log << QStringLiteral("MouseMove ") + args({double(b), double(s), x, y});
        });
        QObject::connect(&button, &Button_XP::MouseIn,
                         [&log](short s) { log << QStringLiteral("MouseIn ") + args({double(s)}); });
        QObject::connect(&button, &Button_XP::MouseOut,
                         [&log](short s) { log << QStringLiteral("MouseOut ") + args({double(s)}); });
        QObject::connect(&button, &Button_XP::KeyDown, [&log](short k, short s) {
            log << QStringLiteral("KeyDown ") + args({double(k), double(s)});
        });
        QObject::connect(&button, &Button_XP::KeyUp, [&log](short k, short s) {
            log << QStringLiteral("KeyUp ") + args({double(k), double(s)});
        });
        QObject::connect(&button, &Button_XP::KeyPress,
                         [&log](short a) { log << QStringLiteral("KeyPress ") + args({double(a)}); });
    }

    // Declared after the button, so the pointer it is given points at an object already built.
    StepPlayer player_{&button, rec, elsewhere};
    // After the button, so that they give the services back before it goes.
    ScopedService<SoundPlayer> sound_{rec};
    ScopedService<LinkOpener> links_{rec};
    ScopedService<PointerProbe> probe_{rec};
};

// The line the recorder writes when the button plays its click sound; the scenarios expect it
// right before each Click.
const QString Sound = QStringLiteral("sound .\\resources\\click.wav");

} // namespace

class tst_ButtonInput : public QObject {
    Q_OBJECT

private slots:
    void scenario_data();
    void scenario();
    void keyRepeatPairs_data();
    void keyRepeatPairs();
    void keyEventArguments_data();
    void keyEventArguments();
    void accessKeyFromCaption_data();
    void accessKeyFromCaption();
    void accessKeyClicksWithoutSound();
    void accessKeyDoesNothingWhileDisabled();
    void goToUrl_data();
    void goToUrl();
    void clickOpensTheLinkBeforeMouseUp();
    void hoverPictureSwap_data();
    void hoverPictureSwap();
    void hoverTimerRunsOnlyWhileOver();
    void defaultProbeEndsTheHoverFromLeaveEvents();
    void modalWindowEndsTheHover_data();
    void modalWindowEndsTheHover();
    void pointerEntryAndFocusPrepareTheSound();
    void mouseTrackingIsOnOncePolished();
    void handlerMayDestroyTheButton_data();
    void handlerMayDestroyTheButton();
};

// clang-format off
void tst_ButtonInput::scenario_data()
{
    // Each row lists step strings and the whole log they must produce, so both the order of lines
    // and any missing line count.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");

    // A common prefix: the probe reports the button and a move arrives, which the button takes as
    // an entry. It logs MouseIn, a hover redraw, then the move itself.
    const QStringList enter{"pointer on", "move 10 10"};
    const QStringList entered{"MouseIn 0", "draw hover", "MouseMove 0 0 10 10"};

    // A left click inside. The press draws pressed+hover and emits MouseDown; the release draws
    // hover, plays the sound and emits Click before MouseUp.
    QTest::newRow("left press and release inside") << enter + QStringList{"press left 10 10", "release left 10 10"}
        << entered + QStringList{"draw pressed+hover", "MouseDown 1 0 10 10", "draw hover", Sound, "Click",
                                 "MouseUp 1 0 10 10"};

    // Leaving while pressed: after the move, MouseOut and a pressed look follow. The tick draws
    // normal, and the release outside draws normal again and gives MouseUp with no sound and no
    // Click.
    QTest::newRow("drag out and release outside")
        << enter + QStringList{"press left 10 10", "pointer off", "move 100 10", "tick", "release left 100 10"}
        << entered + QStringList{"draw pressed+hover", "MouseDown 1 0 10 10", "MouseMove 1 0 100 10",
                                 "MouseOut 0",         "draw pressed",        "draw normal",
                                 "draw normal",        "MouseUp 1 0 100 10"};

    // Coming back while still pressed restores pressed+hover through MouseIn, so the release
    // inside clicks. MouseOut reports shift 1 from the shift-held press, though the move itself
    // carried no modifiers.
    QTest::newRow("drag out and back, release inside") << enter
               + QStringList{"press left+shift 10 10", "pointer off", "move 100 10", "tick", "pointer on", "move 20 10",
                             "release left 20 10"} << entered + QStringList{"draw pressed+hover",
                                 "MouseDown 1 1 10 10",
                                 "MouseMove 1 0 100 10",
                                 "MouseOut 1",
                                 "draw pressed",
                                 "draw normal",
                                 "MouseIn 0",
                                 "draw pressed+hover",
                                 "MouseMove 1 0 20 10",
                                 "draw hover",
                                 Sound,
                                 "Click",
                                 "MouseUp 1 0 20 10"};

    // The right button is logged but neither changes the look nor clicks.
    QTest::newRow("right button neither presses nor clicks")
        << enter + QStringList{"press right 10 10", "release right 10 10"}
        << entered + QStringList{"MouseDown 2 0 10 10", "MouseUp 2 0 10 10"};

    // The middle button, reported as 4, behaves like the left one.
    QTest::newRow("middle button clicks") << enter + QStringList{"press middle 10 10", "release middle 10 10"}
        << entered + QStringList{"draw pressed+hover", "MouseDown 4 0 10 10", "draw hover", Sound, "Click",
                                 "MouseUp 4 0 10 10"};

    // The double-click event acts as a new press. Its MouseDown repeats the first press's ctrl
    // state and position (2, at 10 10), though it arrives at 12 12 with no modifier, and its
    // release clicks again.
    QTest::newRow("double click replays the first press and clicks twice")
        << QStringList{"press left+ctrl 10 10", "release left 10 10", "double left 12 12", "release left 12 12"}
        << QStringList{"draw pressed", "MouseDown 1 2 10 10", "draw normal", Sound, "Click", "MouseUp 1 0 10 10",
                       "draw pressed", "MouseDown 1 2 10 10", "draw normal", Sound, "Click", "MouseUp 1 0 12 12"};

    // Auto-repeat: a release flagged as a repeat is ignored, and each repeated press emits KeyDown
    // and KeyPress again. Only the real release ends the press; it clicks and reports a left
    // MouseUp at (0, 0) before KeyUp.
    QTest::newRow("space held with auto-repeat, then released")
        << QStringList{"keydown space", "keyup space repeat", "keydown space repeat", "keydown space repeat",
                       "keyup space"}
        << QStringList{"draw pressed+hover", "KeyDown 32 0", "KeyPress 32", "KeyDown 32 0",
                       "KeyPress 32",        "KeyDown 32 0", "KeyPress 32", "draw normal",
                       "draw normal",        Sound,          "Click",       "MouseUp 1 0 0 0",
                       "KeyUp 32 0"};

    // After a space click the hover look is gone, and the next move counts as a new entry with
    // MouseIn again.
    QTest::newRow("space released while hovering drops the hover look until the next move")
        << enter + QStringList{"keydown space", "keyup space", "move 11 10"}
        << entered + QStringList{"draw pressed+hover", "KeyDown 32 0", "KeyPress 32", "draw normal",
                                 "draw normal",        Sound,          "Click",       "MouseUp 1 0 0 0",
                                 "KeyUp 32 0",         "MouseIn 0",    "draw hover",  "MouseMove 0 0 11 10"};

    // With another key already down, space still clicks on release but never draws the pressed
    // look.
    QTest::newRow("space while another key is held clicks without the pressed look")
        << QStringList{"keydown a", "keydown space", "keyup space", "keyup a"}
        << QStringList{"KeyDown 65 0", "KeyPress 97", "KeyDown 32 0",    "KeyPress 32", "draw normal", "draw normal",
                       Sound,          "Click",       "MouseUp 1 0 0 0", "KeyUp 32 0",  "KeyUp 65 0"};

    // Losing focus drops the pressed look, yet the release inside still clicks.
    QTest::newRow("release inside clicks after the focus cleared the press")
        << QStringList{"focusin", "press left 10 10", "focusout", "release left 10 10"}
        << QStringList{"draw normal", "draw pressed", "MouseDown 1 0 10 10", "draw normal", "draw normal",
                       Sound,         "Click",        "MouseUp 1 0 10 10"};

    // The enter event alone makes the entry, so the move that follows at the same point logs only
    // itself.
    QTest::newRow("arrival without a move counts as a move")
        << QStringList{"pointer on", "enter 10 10", "move 10 10"} << entered + QStringList{"MouseMove 0 0 10 10"};

    // Once the button is disabled nothing at all is logged, not even the entry.
    QTest::newRow("a disabled button takes no pointer or key input")
        << QStringList{"disable",          "pointer on",         "enter 10 10",   "move 10 10",
                       "press left 10 10", "release left 10 10", "keydown space", "keyup space"} << QStringList();

    // Ticks while the probe still reports the button keep the hover and log nothing.
    QTest::newRow("ticks while the pointer stays over change nothing")
        << enter + QStringList{"tick", "tick", "move 30 10"} << entered + QStringList{"MouseMove 0 0 30 10"};
}
// clang-format on

void tst_ButtonInput::scenario()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);

    // A fresh Harness for each row, so no state carries over between rows.
    Harness h;
    h.run(steps);
    QCOMPARE(h.rec.log, expected);
}

// X11 repeats a held key as a release and a press with one timestamp.
// clang-format off
void tst_ButtonInput::keyRepeatPairs_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");

    // A release stamped with the same time as the next press is a repeat. The pairs at 600 and 640
    // are ignored, and only the release at 900, with no press after it, clicks.
    QTest::newRow("space held: repeat pairs are no releases")
        << QStringList{"keydown space @100", "keyup space @600",   "keydown space @600",
                       "keyup space @640",   "keydown space @640", "keyup space @900"}
        << QStringList{"draw pressed+hover", "KeyDown 32 0", "KeyPress 32", "KeyDown 32 0",
                       "KeyPress 32",        "KeyDown 32 0", "KeyPress 32", "draw normal",
                       "draw normal",        Sound,          "Click",       "MouseUp 1 0 0 0",
                       "KeyUp 32 0"};

    // A release followed at the same time by a different key is still a real release, and its
    // click is logged before the events of "a".
    QTest::newRow("a real release is handled before the next key")
        << QStringList{"keydown space @100", "keyup space @200", "keydown a @200", "keyup a @300"}
        << QStringList{"draw pressed+hover", "KeyDown 32 0", "KeyPress 32", "draw normal",
                       "draw normal",        Sound,          "Click",       "MouseUp 1 0 0 0",
                       "KeyUp 32 0",         "KeyDown 65 0", "KeyPress 97", "KeyUp 65 0"};
}
// clang-format on

void tst_ButtonInput::keyRepeatPairs()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);

    Harness h;
    // Turns on the pairing of each release with the press that may follow it, so the button holds
    // a release until it can tell which one it is.
    Button_XPTestAccess::setKeyReleasesMayBeRepeats(h.button, true);
    h.run(steps);
    // The last release has no event after it, so the comparison keeps the event loop running until
    // the button lets that release go.
    QTRY_COMPARE(h.rec.log, expected);
}

// One key typed and let go: the key codes and shift states the events carry,
// and whether the key types a character.
// clang-format off
void tst_ButtonInput::keyEventArguments_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int keypad = Qt::KeypadModifier;
    // Each row gives Qt's key, modifiers and text. KeyDown and KeyUp carry the button's key code
    // and shift state, and KeyPress, when present, follows the text.
    QTest::newRow("Return") << int(Qt::Key_Return) << none << "\r"
                            << QStringList{"KeyDown 13 0", "KeyPress 13", "KeyUp 13 0"};
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b"
                            << QStringList{"KeyDown 27 0", "KeyPress 27", "KeyUp 27 0"};
    // Rows without KeyPress are keys whose text the button does not type: Delete, F1, Alt
    // combinations, NumLock, Menu and keypad keys with NumLock off.
    QTest::newRow("Delete types nothing")
        << int(Qt::Key_Delete) << none << "\x7f" << QStringList{"KeyDown 46 0", "KeyUp 46 0"};
    QTest::newRow("F1") << int(Qt::Key_F1) << none << "" << QStringList{"KeyDown 112 0", "KeyUp 112 0"};
    QTest::newRow("Shift+A") << int(Qt::Key_A) << shift << "A"
                             << QStringList{"KeyDown 65 1", "KeyPress 65", "KeyUp 65 1"};
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01"
                            << QStringList{"KeyDown 65 2", "KeyPress 1", "KeyUp 65 2"};
    QTest::newRow("Alt+S is no typing") << int(Qt::Key_S) << int(Qt::AltModifier) << "s"
                                        << QStringList{"KeyDown 83 4", "KeyUp 83 4"};
    QTest::newRow("comma") << int(Qt::Key_Comma) << none << ","
                           << QStringList{"KeyDown 188 0", "KeyPress 44", "KeyUp 188 0"};
    // A shifted key reports the unshifted key's code, the same 188 as comma, while KeyPress
    // follows the shifted text.
    QTest::newRow("Shift+comma is the same key")
        << int(Qt::Key_Less) << shift << "<" << QStringList{"KeyDown 188 1", "KeyPress 60", "KeyUp 188 1"};
    QTest::newRow("Shift+1 is the digit key")
        << int(Qt::Key_Exclam) << shift << "!" << QStringList{"KeyDown 49 1", "KeyPress 33", "KeyUp 49 1"};
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << "-"
                           << QStringList{"KeyDown 189 0", "KeyPress 45", "KeyUp 189 0"};
    // Keypad keys log their own key codes, apart from the main keys', while the typed text is the
    // same.
    QTest::newRow("keypad 5") << int(Qt::Key_5) << keypad << "5"
                              << QStringList{"KeyDown 101 0", "KeyPress 53", "KeyUp 101 0"};
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad << "-"
                                  << QStringList{"KeyDown 109 0", "KeyPress 45", "KeyUp 109 0"};
    QTest::newRow("keypad 7 with NumLock off")
        << int(Qt::Key_Home) << keypad << "" << QStringList{"KeyDown 36 0", "KeyUp 36 0"};
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << "\r"
                                  << QStringList{"KeyDown 13 0", "KeyPress 13", "KeyUp 13 0"};
    QTest::newRow("NumLock") << int(Qt::Key_NumLock) << none << "" << QStringList{"KeyDown 144 0", "KeyUp 144 0"};
    QTest::newRow("Menu") << int(Qt::Key_Menu) << none << "" << QStringList{"KeyDown 93 0", "KeyUp 93 0"};
}
// clang-format on

void tst_ButtonInput::keyEventArguments()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    Harness h;
    // Off, so each release is handled at once and the log can be compared without waiting.
    Button_XPTestAccess::setKeyReleasesMayBeRepeats(h.button, false);
    const auto mods = Qt::KeyboardModifiers::fromInt(modifiers);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    // The press and the release carry the same key, modifiers and text.
    QCoreApplication::sendEvent(&h.button, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(&h.button, &release);
    QCOMPARE(h.rec.log, expected);
}

// clang-format off
void tst_ButtonInput::accessKeyFromCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key"); // empty: none

    // An ampersand marks the next character, and the key is expected in lower case. "&&" is a
    // literal ampersand, a trailing "&" marks nothing, and "&&&A" is a literal ampersand followed
    // by a marked A.
    QTest::newRow("&Save") << "&Save" << "s";
    QTest::newRow("Save&") << "Save&" << "";
    QTest::newRow("A&&B") << "A&&B" << "";
    QTest::newRow("A&&B&C") << "A&&B&C" << "c";
    QTest::newRow("&&&A") << "&&&A" << "a";
    QTest::newRow("Save") << "Save" << "";
    QTest::newRow("A&&B&&C") << "A&&B&&C" << "";
    QTest::newRow("single &") << "&" << "";
    QTest::newRow("E&xit") << "E&xit" << "x";
}
// clang-format on

void tst_ButtonInput::accessKeyFromCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, key);

    Harness h;
    h.button.setCaption(caption);
    // A null access key becomes an empty string to match the column's empty value.
    QCOMPARE(h.button.accessKey().isNull() ? QString() : QString(h.button.accessKey()), key);
}

void tst_ButtonInput::accessKeyClicksWithoutSound()
{
    // A real active window is needed for QTest::keyClick to reach the button's shortcut.
    QWidget window;
    Harness h;
    h.rec.under = &h.button; // showing the window may bring the pointer in
    h.button.setParent(&window);
    h.button.setCaption(QStringLiteral("&Save"));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The look before the key is kept, so the test can show that the access key leaves pressed and
    // hover as they were.
    const bool pressed = h.button.isPressedFlag();
    const bool hovering = Button_XPTestAccess::isHovering(h.button);
    // Cleared after showing, so redraws or entries caused by the window appearing are not
    // compared.
    h.rec.log.clear();

    // Alt+S on the window must log only a Click, with no sound and no redraw.
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(h.rec.log, QStringList{QStringLiteral("Click")});
    QCOMPARE(h.button.isPressedFlag(), pressed);
    QCOMPARE(Button_XPTestAccess::isHovering(h.button), hovering);
}

void tst_ButtonInput::accessKeyDoesNothingWhileDisabled()
{
    Harness h;
    h.button.setCaption(QStringLiteral("&Save"));
    // A URL is set so that an opened link would also show in the log.
    h.button.setURL(QStringLiteral("http://example.com/"));
    h.button.setEnabled(false);
    h.rec.log.clear();

    // Qt may already hold the shortcut back from a disabled widget; the
    // button must refuse it in any case.
    auto* shortcut = h.button.findChild<QShortcut*>();
    // The caption with an ampersand must have given the button a QShortcut child.
    QVERIFY(shortcut);
    // Emitting activated directly skips whatever filtering Qt applies to shortcuts of disabled
    // widgets.
    emit shortcut->activated();
    QCOMPARE(h.rec.log, QStringList());
}

// clang-format off
void tst_ButtonInput::goToUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("expected");

    // Only a lower-case mailto scheme goes to the shell. Upper case goes to navigation and is
    // logged with the scheme in lower case, as QUrl stores schemes.
    QTest::newRow("mailto goes to the shell")
        << "mailto:team@example.com" << QStringList{"shell mailto:team@example.com"};
    QTest::newRow("MAILTO goes to navigation")
        << "MAILTO:team@example.com" << QStringList{"navigate mailto:team@example.com"};
    QTest::newRow("web address goes to navigation")
        << "http://example.com/" << QStringList{"navigate http://example.com/"};
    QTest::newRow("empty does nothing") << "" << QStringList();
}
// clang-format on

void tst_ButtonInput::goToUrl()
{
    QFETCH(QString, url);
    QFETCH(QStringList, expected);

    Harness h;
    h.button.setURL(url);
    // Cleared so that only the effect of GoToURL is compared.
    h.rec.log.clear();
    h.button.GoToURL();
    QCOMPARE(h.rec.log, expected);
}

void tst_ButtonInput::clickOpensTheLinkBeforeMouseUp()
{
    Harness h;
    h.button.setURL(QStringLiteral("mailto:team@example.com"));
    h.rec.log.clear();
    // No entry precedes the press, so the looks are pressed and normal, without hover.
    h.run({"press left 5 5", "release left 5 5"});
    // The link opens after Click and before MouseUp.
    QCOMPARE(h.rec.log, (QStringList{"draw pressed", "MouseDown 1 0 5 5", "draw normal", Sound, "Click",
                                     "shell mailto:team@example.com", "MouseUp 1 0 5 5"}));
}

// clang-format off
void tst_ButtonInput::hoverPictureSwap_data()
{
    QTest::addColumn<int>("hoverKind"); // 0 none, 1 empty picture object, 2 a picture
    QTest::addColumn<bool>("swaps");

    QTest::newRow("no hover picture") << 0 << false;
    QTest::newRow("empty hover picture object") << 1 << false;
    QTest::newRow("hover picture") << 2 << true;
}
// clang-format on

void tst_ButtonInput::hoverPictureSwap()
{
    QFETCH(int, hoverKind);
    QFETCH(bool, swaps);

    Harness h;
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    // A red 8 x 8 bitmap as the normal picture. Pictures are compared as shared pointers, so
    // identity counts, not content.
    const auto normal = std::make_shared<const StdPicture>(StdPicture::bitmap(red));
    h.button.setPicture(normal);
    // Stays empty for kind 0; kind 1 is a picture object with no content, and it must not swap
    // either.
    PictureRef hover;
    if (hoverKind == 1)
        hover = std::make_shared<const StdPicture>();
    if (hoverKind == 2)
        hover = std::make_shared<const StdPicture>(StdPicture::bitmap(QImage(8, 8, QImage::Format_RGB32)));
    h.button.setPictureHover(hover);

    h.run({"pointer on", "move 10 10"});
    // While hovering, the shown picture is the hover one only for kind 2.
    QCOMPARE(h.button.Picture(), swaps ? hover : normal);
    h.run({"pointer off", "tick"});
    // Leaving through a tick brings back the normal picture in every case.
    QCOMPARE(h.button.Picture(), normal);
}

void tst_ButtonInput::hoverTimerRunsOnlyWhileOver()
{
    Harness h;
    QVERIFY(!Button_XPTestAccess::isHoverTimerRunning(h.button));
    // The probe reports another widget, so this move starts no timer.
    h.run({"pointer off", "move 100 10"}); // a move outside is no entry
    QVERIFY(!Button_XPTestAccess::isHoverTimerRunning(h.button));
    h.run({"pointer on", "move 10 10"});
    QVERIFY(Button_XPTestAccess::isHoverTimerRunning(h.button));

    // The real timer finds the pointer gone by itself.
    h.rec.under = &h.elsewhere;
    // QTRY keeps the event loop running, so the real timer fires and finds the probe pointing
    // elsewhere.
    QTRY_VERIFY(!Button_XPTestAccess::isHoverTimerRunning(h.button));
    QVERIFY(!Button_XPTestAccess::isHovering(h.button));
    // Exactly one MouseOut: the timer ends the hover once and stops.
    QCOMPARE(h.rec.log.count(QStringLiteral("MouseOut 0")), 1);
}

// With the program's own probe the pointer is driven through the window
// system's events only; the platform's cursor position never moves, so the
// hover is ended by the leave Qt sends, not by asking where the cursor is.
void tst_ButtonInput::defaultProbeEndsTheHoverFromLeaveEvents()
{
    // Only the sound service is replaced; the pointer probe stays the program's own.
    Recorder rec;
    const ScopedService<SoundPlayer> sound(rec);
    QWidget window;
    window.resize(200, 100);
    auto* button = new Button_XP(&window);
    button->InitProperties();
    button->setGeometry(10, 10, 80, 30);
    // Logs MouseOut without its argument, since it is the only line this test expects.
    connect(button, &Button_XP::MouseOut, [&rec](short) { rec.log << QStringLiteral("MouseOut"); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Window point (50, 25) lies inside the button at (10, 10) with size 80 x 30; (150, 70) lies
    // outside it.
    QTest::mouseMove(window.windowHandle(), QPoint(50, 25));
    QVERIFY(Button_XPTestAccess::isHovering(*button));
    QVERIFY(Button_XPTestAccess::isHoverTimerRunning(*button));
    Button_XPTestAccess::hoverTimerTick(*button); // still over it: nothing changes
    QVERIFY(Button_XPTestAccess::isHovering(*button));

    QTest::mouseMove(window.windowHandle(), QPoint(150, 70));
    // QTRY lets the leave event arrive and be handled.
    QTRY_VERIFY(!Button_XPTestAccess::isHoverTimerRunning(*button));
    QVERIFY(!Button_XPTestAccess::isHovering(*button));
    QCOMPARE(rec.log, QStringList{QStringLiteral("MouseOut")});
}

void tst_ButtonInput::modalWindowEndsTheHover_data()
{
    QTest::addColumn<QString>("modal");
    QTest::addColumn<QStringList>("expected");
    // Only an open modal dialog of another window ends the hover; a dialog closed again, or
    // modality of the button's own window, keeps it.
    QTest::newRow("another window's modal dialog is open")
        << "another window" << QStringList{"MouseOut 0", "draw normal"};
    QTest::newRow("the dialog closed again") << "closed" << QStringList{};
    QTest::newRow("the button's own window is modal") << "own window" << QStringList{};
}

// The pointer seam still places the pointer on the button, as when a window
// system sends no leave for a modal message box that opens under the pointer
// (a click on Save): the next tick ends the hover all the same, since the
// button can take no pointer input while another window is modal.
void tst_ButtonInput::modalWindowEndsTheHover()
{
    QFETCH(QString, modal);
    QFETCH(QStringList, expected);
    Harness h;
    // Here the button itself is the modal window, shown and exposed before the hover starts.
    if (modal == QLatin1String("own window")) {
        h.button.setWindowModality(Qt::ApplicationModal);
        h.button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.button));
    }
    h.run({"pointer on", "move 10 10"});
    QVERIFY(Button_XPTestAccess::isHovering(h.button));
    h.rec.log.clear();

    // No event is handled from here to the checks, so the running timer
    // cannot tick in between: the tick below is the first.
    QDialog message;
    // The dialog exists in every case but is shown only when another window is to be modal.
    if (modal != QLatin1String("own window")) {
        message.setModal(true);
        message.show();
        if (modal == QLatin1String("closed"))
            message.hide();
    }
    h.run({"tick"});
    QCOMPARE(h.rec.log, expected);
    // The hover and its timer must survive exactly when nothing was logged.
    QCOMPARE(Button_XPTestAccess::isHovering(h.button), expected.isEmpty());
    QCOMPARE(Button_XPTestAccess::isHoverTimerRunning(h.button), expected.isEmpty());
}

void tst_ButtonInput::pointerEntryAndFocusPrepareTheSound()
{
    Harness h;
    // A move while the probe reports another widget is no entry, so nothing is prepared.
    h.run({"pointer off", "move 100 10"});
    QCOMPARE(h.rec.prepared, 0);
    h.run({"pointer on", "move 10 10", "move 12 10"});
    QCOMPARE(h.rec.prepared, 1); // once per entry, not per move
    h.run({"focusin"});
    // Gaining focus prepares the sound once more.
    QCOMPARE(h.rec.prepared, 2);
}

void tst_ButtonInput::mouseTrackingIsOnOncePolished()
{
    // A bare button with no Harness, so that only its own polish can turn tracking on.
    Button_XP button;
    button.ensurePolished();
    QVERIFY(button.hasMouseTracking());
}

// A window may drop a button from inside one of its event handlers; the
// button must not touch itself afterwards (the sanitizer build catches it).
// clang-format off
void tst_ButtonInput::handlerMayDestroyTheButton_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QStringList>("steps");

    // Each row names the signal whose handler deletes the button and steps that emit it. The last
    // two cover a held-back space release let go by a later key press or by a later release.
    QTest::newRow("Click of a mouse release") << "Click" << QStringList{"press left 5 5", "release left 5 5"};
    QTest::newRow("MouseIn of the entry") << "MouseIn" << QStringList{"move 5 5"};
    QTest::newRow("MouseOut of the leaving tick") << "MouseOut" << QStringList{"move 5 5", "pointer off", "tick"};
    QTest::newRow("KeyDown") << "KeyDown" << QStringList{"keydown a @100"};
    QTest::newRow("Click of a held-back space release, let go by the next key")
        << "Click" << QStringList{"keydown space @100", "keyup space @200", "keydown a @300"};
    QTest::newRow("Click of a held-back space release, let go by the next release")
        << "Click" << QStringList{"keydown space @100", "keydown a @150", "keyup space @200", "keyup a @300"};
}
// clang-format on

void tst_ButtonInput::handlerMayDestroyTheButton()
{
    QFETCH(QString, event);
    QFETCH(QStringList, steps);

    // Built without the Harness, which owns its button by value; here the button lives on the heap
    // behind a QPointer so that a handler can delete it.
    Recorder rec;
    const ScopedService<SoundPlayer> sound(rec);
    const ScopedService<PointerProbe> probe(rec);
    QWidget elsewhere;
    QPointer<Button_XP> button = new Button_XP;
    button->InitProperties();
    button->resize(80, 30);
    button->ensurePolished(); // moves without a button held reach it from now on
    Button_XPTestAccess::setKeyReleasesMayBeRepeats(*button, true);
    // The probe reports the button from the start, so "move 5 5" is an entry.
    rec.under = button;
    // Deletes through the QPointer, which then reads null, as the QPointer inside StepPlayer does.
    const auto destroy = [&button] { delete button.data(); };
    // One signal is connected per row; any name not checked for connects KeyDown.
    if (event == QLatin1String("Click"))
        connect(button, &Button_XP::Click, destroy);
    else if (event == QLatin1String("MouseIn"))
        connect(button, &Button_XP::MouseIn, destroy);
    else if (event == QLatin1String("MouseOut"))
        connect(button, &Button_XP::MouseOut, destroy);
    else
        connect(button, &Button_XP::KeyDown, destroy);

    StepPlayer player(button, rec, elsewhere);
    for (const QString& step : steps) {
        player.play(step);
        if (QTest::currentTestFailed())
            return;
    }
    // Each row must end with the button gone; QTRY keeps the event loop running for a release the
    // button lets go only later.
    QTRY_VERIFY(button.isNull());
}

QTEST_MAIN(tst_ButtonInput)
#include "tst_button_input.moc"
