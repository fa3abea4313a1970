#include "button_xp.h"

#include "linkopener.h"
#include "pointerprobe.h"
#include "soundplayer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

#include <chrono>

// Events carry the classic argument values: Button 1 left, 2 right, 4 middle;
// Shift bits 1 Shift, 2 Ctrl, 4 Alt; key codes are the Windows virtual-key
// codes (space 32), so handlers written against them keep working.

namespace {

constexpr short LeftButton = 1;
constexpr short RightButton = 2;
constexpr short SpaceKey = 32;

short buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return 4;
    default: return 0; // the extra buttons have no code; they press like the left one
    }
}

short heldButtonsCode(Qt::MouseButtons buttons)
{
    short code = 0;
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (buttons & button)
            code |= buttonCode(button);
    }
    return code;
}

short shiftCode(Qt::KeyboardModifiers modifiers)
{
    short code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}

// Letters, digits and space share their codes with Qt. Qt names a key by the
// character it types, so the punctuation keys, and the digit row with Shift,
// are found back by their place on a US keyboard, as the Windows key codes
// are; the keypad is told apart by its modifier. Anything else gives 0.
short punctuationKeyCode(int key)
{
    switch (key) {
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    default: return 0;
    }
}

short keypadKeyCode(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<short>(96 + (key - Qt::Key_0));
    switch (key) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma: return 110; // the decimal key, by locale
    case Qt::Key_Slash: return 111;
    default: return 0; // with NumLock off the keypad sends the plain keys
    }
}

short keyCode(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::KeypadModifier) {
        if (const short code = keypadKeyCode(key))
            return code;
    }
    if (key == Qt::Key_Space || (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return static_cast<short>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<short>(112 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return 91;
    case Qt::Key_Super_R: return 92;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: return punctuationKeyCode(key);
    }
}

// The character code of a typed key, as an 8-bit code; a character outside
// Latin-1 becomes "?", as it would in an ANSI program.
short keyAscii(const QString& text)
{
    const char16_t c = text.at(0).unicode();
    return static_cast<short>(c < 256 ? c : u'?');
}

// Alt with a key is a menu or access key, not typing; Delete carries the
// DEL character in its text but, like the other editing keys, types nothing.
bool typesACharacter(const QKeyEvent& event)
{
    return !event.text().isEmpty() && !(event.modifiers() & Qt::AltModifier) && event.key() != Qt::Key_Delete;
}

// A modal window other than the control's own takes all pointer input
// while it is open, wherever it lies, and a window system may send the
// control no leave when one opens under the pointer.
bool blockedByModalWindow(const QWidget* control)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != control->window() && !modal->isAncestorOf(control);
}

} // namespace

QChar Button_XP::deriveAccessKey(const QString& caption)
{
    const qsizetype last = caption.size() - 1;
    if (caption.size() < 2)
        return {};
    const qsizetype p = caption.indexOf(QLatin1Char('&'));
    if (p < 0 || p == last)
        return {};
    if (caption.at(p + 1) != QLatin1Char('&'))
        return caption.at(p + 1).toLower();
    // "&&" is a literal ampersand; only this first one is skipped.
    const qsizetype q = caption.indexOf(QLatin1Char('&'), p + 2);
    if (q < 0 || q == last || caption.at(q + 1) == QLatin1Char('&'))
        return {};
    return caption.at(q + 1).toLower();
}

void Button_XP::SetAccessKey()
{
    accessKey_ = deriveAccessKey(Caption_);
    if (accessKey_.isNull()) {
        if (accessShortcut_)
            accessShortcut_->setKey(QKeySequence());
        return;
    }
    if (!accessShortcut_) {
        accessShortcut_ = new QShortcut(this);
        connect(accessShortcut_, &QShortcut::activated, this, &Button_XP::AccessKeyPress);
    }
    // Qt reports access keys as Alt with the key; the key itself is the
    // character's upper-case code.
    const auto key = static_cast<Qt::Key>(accessKey_.toUpper().unicode());
    accessShortcut_->setKey(QKeySequence(QKeyCombination(Qt::AltModifier, key)));
}

void Button_XP::AccessKeyPress()
{
    if (!Enabled())
        return;
    const QPointer<Button_XP> alive(this);
    emit Click();
    if (alive)
        GoToURL();
}

void Button_XP::GoToURL()
{
    if (URL_.left(7) == QLatin1String("mailto:"))
        LinkOpener::instance().openWithShell(QUrl(URL_));
    else if (!URL_.isEmpty())
        LinkOpener::instance().navigate(QUrl::fromUserInput(URL_));
}

void Button_XP::redraw()
{
    if (inputRedrawObserver_)
        inputRedrawObserver_();
    Refresh();
}

bool Button_XP::isInside(float x, float y) const
{
    return x >= 0 && y >= 0 && x < width() && y < height();
}

void Button_XP::pressButton(short Button, short Shift, float X, float Y)
{
    LastButton = Button;
    LastShift = Shift;
    LastX = X;
    LastY = Y;
    if (Button != RightButton) {
        IsPressed = true;
        redraw();
    }
    emit MouseDown(Button, Shift, X, Y);
}

void Button_XP::releaseButton(short Button, short Shift, float X, float Y)
{
    IsPressed = false;
    if (Button != RightButton) {
        redraw();
        if (isInside(X, Y)) {
            SoundPlayer::instance().play(SoundClick_);
            const QPointer<Button_XP> alive(this);
            emit Click();
            if (!alive)
                return; // a Click handler destroyed the button
            GoToURL();
        }
    }
    emit MouseUp(Button, Shift, X, Y);
}

void Button_XP::pressAsSpaceBar()
{
    IsPressed = false;
    IsHovering = false;
    redraw();
    releaseButton(LeftButton, 0, 0, 0);
}

void Button_XP::OverTimer_Timer()
{
    if (!blockedByModalWindow(this) && PointerProbe::instance().isOver(this))
        return;
    OverTimer.stop();
    IsHovering = false;
    Picture_ = NormalPicture;
    const QPointer<Button_XP> alive(this);
    emit MouseOut(LastShift);
    if (!alive)
        return;
    redraw();
    if (IsPressed) {
        // Still held after leaving: look released, but stay pressed so that
        // coming back draws it pressed again.
        IsPressed = false;
        redraw();
        IsPressed = true;
    }
}

bool Button_XP::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Polish:
        // Moves must arrive without a button held for the hover tracking to
        // see the pointer enter; Polish comes once, before the first show.
        setMouseTracking(true);
        break;
    case QEvent::Enter: {
        if (!isEnabled())
            break; // like every other pointer input of a disabled control
        // Qt drops a move to the very point where it last saw the pointer,
        // so coming back to that point after leaving the window would go
        // unnoticed; the pointer's arrival counts as a move, as it does on
        // systems that report one whenever the pointer reaches a window.
        const QPointF pos = static_cast<QEnterEvent*>(event)->position();
        const QPointer<Button_XP> alive(this);
        pointerMoved(heldButtonsCode(QGuiApplication::mouseButtons()), shiftCode(QGuiApplication::keyboardModifiers()),
                     pos.x(), pos.y());
        if (!alive)
            return true; // an event handler destroyed the button
        break;
    }
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        followRatio(); // a screen with another device pixel ratio
        break;
    default: break;
    }
    return QWidget::event(event);
}

void Button_XP::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    pressButton(buttonCode(event->button()), shiftCode(event->modifiers()), pos.x(), pos.y());
}

void Button_XP::mouseReleaseEvent(QMouseEvent* event)
{
    if (capturedByDoubleClick_) {
        capturedByDoubleClick_ = false;
        releaseMouse();
    }
    const QPointF pos = event->position();
    releaseButton(buttonCode(event->button()), shiftCode(event->modifiers()), pos.x(), pos.y());
}

// Qt delivers a double click in place of the second press, as the classic
// toolkit does, so the press is replayed from the first press's values.
void Button_XP::mouseDoubleClickEvent(QMouseEvent*)
{
    grabMouse();
    capturedByDoubleClick_ = true;
    pressButton(LastButton, LastShift, LastX, LastY);
}

void Button_XP::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    pointerMoved(heldButtonsCode(event->buttons()), shiftCode(event->modifiers()), pos.x(), pos.y());
}

void Button_XP::pointerMoved(short Button, short Shift, float X, float Y)
{
    if (isInside(X, Y) && !IsHovering) {
        OverTimer.start();
        IsHovering = true;
        if (PictureHover_ && PictureHover_->kind() != StdPicture::Kind::None)
            Picture_ = PictureHover_;
        const QPointer<Button_XP> alive(this);
        emit MouseIn(Shift);
        if (!alive)
            return;
        redraw();
        // Presses, releases and timer ticks already waiting are handled
        // before this move is reported.
        QCoreApplication::processEvents();
        if (!alive)
            return;
        // A click may follow: the sound back end loads now, not at the click.
        SoundPlayer::instance().prepare();
    }
    emit MouseMove(Button, Shift, X, Y);
}

void Button_XP::keyPressEvent(QKeyEvent* event)
{
    if (pendingRelease_) {
        if (pendingRelease_->key == event->key() && pendingRelease_->timestamp == event->timestamp()) {
            pendingRelease_.reset(); // one auto-repeat step: the key is still held
        } else {
            const QPointer<Button_XP> alive(this);
            flushPendingRelease();
            if (!alive)
                return; // a handler of the release destroyed the button
        }
    }
    const short KeyCode = keyCode(event->key(), event->modifiers());
    const short Shift = shiftCode(event->modifiers());
    if (!KeyHeld) {
        if (KeyCode == SpaceKey) {
            IsPressed = true;
            IsHovering = true;
            redraw();
        }
        KeyHeld = true;
    }
    const QPointer<Button_XP> alive(this);
    emit KeyDown(KeyCode, Shift);
    if (alive && typesACharacter(*event))
        emit KeyPress(keyAscii(event->text()));
}

void Button_XP::keyReleaseEvent(QKeyEvent* event)
{
    // Only the real release of a held key counts, as on systems that repeat
    // key-downs alone.
    if (event->isAutoRepeat())
        return;
    const QPointer<Button_XP> alive(this);
    flushPendingRelease();
    if (!alive)
        return; // a handler of the earlier release destroyed the button
    if (!keyReleasesMayBeRepeats_) {
        keyReleased(keyCode(event->key(), event->modifiers()), shiftCode(event->modifiers()));
        return;
    }
    pendingRelease_ = PendingKeyRelease{event->key(), event->modifiers(), event->timestamp(), ++releaseSerial_};
    // The pair's press is sent together with the release; this only covers
    // the time it takes to reach us.
    QTimer::singleShot(std::chrono::milliseconds(50), this, [this, serial = releaseSerial_] {
        if (pendingRelease_ && pendingRelease_->serial == serial)
            flushPendingRelease();
    });
}

void Button_XP::flushPendingRelease()
{
    if (!pendingRelease_)
        return;
    const PendingKeyRelease release = *pendingRelease_;
    pendingRelease_.reset();
    keyReleased(keyCode(release.key, release.modifiers), shiftCode(release.modifiers));
}

bool Button_XP::platformRepeatsKeyReleases()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void Button_XP::keyReleased(short KeyCode, short Shift)
{
    const QPointer<Button_XP> alive(this);
    if (KeyCode == SpaceKey) {
        IsPressed = false;
        IsHovering = false;
        redraw();
        releaseButton(LeftButton, Shift, 0, 0);
        if (!alive)
            return;
    }
    KeyHeld = false;
    emit KeyUp(KeyCode, Shift);
}

void Button_XP::focusInEvent(QFocusEvent*)
{
    HasFocus = true;
    redraw();
    SoundPlayer::instance().prepare(); // the space bar clicks too
}

void Button_XP::focusOutEvent(QFocusEvent*)
{
    HasFocus = false;
    IsPressed = false;
    redraw();
}
