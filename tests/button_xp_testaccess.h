#pragma once

#include "button_xp.h"

#include <QPalette>

#include <functional>
#include <utility>

// What the button tests look at and drive beyond Button_XP's public members:
// its interaction flags, layout, redraw count, hover timer and input hooks.
class Button_XPTestAccess {
public:
    static bool hasFocus(const Button_XP& button) { return button.HasFocus; }
    static bool isHovering(const Button_XP& button) { return button.IsHovering; }

    static Rect pictureRect(const Button_XP& button) { return button.PictureRect; }
    static Rect captionRect(const Button_XP& button) { return button.CaptionRect; }
    static Rect contentRect(const Button_XP& button) { return button.ContentRect; }
    static void maskedBlit(Surface& destination, const Surface& reference, Surface& source, int sl, int st, int sr,
                           int sb, int dl, int dt, Colour maskColor)
    {
        Button_XP::MaskedBlit(destination, reference, source, sl, st, sr, sb, dl, dt, maskColor);
    }

    // Draws the face for this device pixel ratio instead of the screen's
    // (0 gives the screen's back); takes effect at the next redraw.
    static void setRatio(Button_XP& button, qreal ratio) { button.ratioOverride_ = ratio; }

    // How many faces Refresh has finished: whether a change redrew the button.
    static quint64 refreshCount(const Button_XP& button) { return button.refreshCount_; }

    // Runs one hover timer tick now.
    static void hoverTimerTick(Button_XP& button) { button.OverTimer_Timer(); }
    static bool isHoverTimerRunning(const Button_XP& button) { return button.OverTimer.isActive(); }
    // Called just before each redraw the input handling asks for, while the
    // flags hold the look it will draw.
    static void setInputRedrawObserver(Button_XP& button, std::function<void()> observer)
    {
        button.inputRedrawObserver_ = std::move(observer);
    }
    // Whether key releases wait for a possible repeat pair (on by default on X11).
    static void setKeyReleasesMayBeRepeats(Button_XP& button, bool mayBeRepeats)
    {
        button.keyReleasesMayBeRepeats_ = mayBeRepeats;
    }
};

// The classic grey scheme the button's pixel tests are written against.
inline QPalette classicButtonPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(212, 208, 200));
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Shadow, QColor(64, 64, 64));
    palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
    palette.setColor(QPalette::ButtonText, Qt::black);
    return palette;
}
