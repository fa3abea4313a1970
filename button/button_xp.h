#pragma once

#include "propertybag.h"
#include "raster.h"
#include "stdfont.h"
#include "stdpicture.h"
#include "xpcolor.h"

#include <QImage>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QShortcut;

using raster::Rect;
using raster::Surface;

// The program's self-drawn push button. It keeps its own state (the
// properties below), draws its whole face into a persistent off-screen image
// on every state change (Refresh) and only shows that image when Qt asks for
// a repaint. The container stores and restores its settings through
// ReadProperties / WriteProperties.
//
// Sources: button_xp.cpp (properties, lifecycle), button_xp_paint.cpp
// (background, frames, face, window shape), button_xp_content.cpp (picture and
// caption), button_xp_input.cpp (pointer, keys, focus, hover timer).
class Button_XP : public QWidget {
    Q_OBJECT
    // Help texts shown for these properties by property editors.
    Q_CLASSINFO("BackColor", "Returns/sets the background color used to display text and graphics in an object.")
    Q_CLASSINFO("ForeColor", "Returns/sets the foreground color used to display text and graphics in an object.")
    Q_CLASSINFO("MaskColor", "Returns/sets the color that specifies transparent areas in the MaskPicture.")
    Q_CLASSINFO("version", "FileVersion")

public:
    // Values of ButtonStyle; any other value draws as Flat.
    enum Style { Raised = 0, Flat = 1, Highlight = 2, Rounded = 3, Plain = 4 };
    // Values of PicturePosition.
    enum Position { PictureAbove = 0, PictureLeft = 1, PictureRight = 2, PictureBelow = 3 };

    static constexpr const char* DefaultSoundOver = ".\\resources\\over.wav";
    static constexpr const char* DefaultSoundClick = ".\\resources\\click.wav";

    // Runs Initialize. The container then runs exactly one of InitProperties
    // (a new button) or ReadProperties (a stored one).
    explicit Button_XP(QWidget* parent = nullptr);
    ~Button_XP() override; // runs Terminate

    // Public members, in their documented order. Every setter raises
    // propertyChanged with the property's key, also when given the value the
    // property already has, and redraws as its table row says.
    void Refresh();
    // The button's own enabled state (not its parent's).
    bool Enabled() const;
    void setEnabled(bool New_Enabled);
    StdFont* Font() const { return g_Font; }
    // Copies Name, Size, Bold, Italic, Underline and Strikethrough (not
    // Charset and Weight) into g_Font.
    void setFont(const StdFont& New_Font);
    // The native window the button draws in; asking never turns the button
    // itself into a native window.
    WId hwnd() const { return effectiveWinId(); }
    short MousePointer() const { return MousePointer_; }
    // Throws std::overflow_error, changing nothing, outside -32768..32767.
    void setMousePointer(int New_MousePointer);
    PictureRef MouseIcon() const { return MouseIcon_; }
    void setMouseIcon(const PictureRef& New_MouseIcon);
    bool ShowFocusRect() const { return ShowFocusRect_; }
    void setShowFocusRect(bool New_ShowFocusRect);
    void GoToURL(); // button_xp_input.cpp
    QString URL() const { return URL_; }
    void setURL(const QString& New_URL);
    QString Caption() const { return Caption_; }
    void setCaption(const QString& New_Caption);
    int ButtonStyle() const { return ButtonStyle_; }
    void setButtonStyle(int New_ButtonStyle);
    int PicturePosition() const { return PicturePosition_; }
    void setPicturePosition(int New_PicturePosition);
    PictureRef Picture() const { return Picture_; }
    void setPicture(const PictureRef& New_Picture);
    int PictureWidth() const { return PictureWidth_; }
    void setPictureWidth(int New_PictureWidth);
    int PictureHeight() const { return PictureHeight_; }
    void setPictureHeight(int New_PictureHeight);
    int PictureSize() const { return PictureSize_; }
    void setPictureSize(int New_PictureSize);
    PictureRef PictureHover() const { return PictureHover_; }
    void setPictureHover(const PictureRef& New_PictureHover);
    Colour XPColor_Pressed() const { return XPColor_Pressed_; }
    void setXPColor_Pressed(Colour New_XPColor_Pressed);
    Colour XPColor_Hover() const { return XPColor_Hover_; }
    void setXPColor_Hover(Colour New_XPColor_Hover);
    bool XPDefaultColors() const { return XPDefaultColors_; }
    void setXPDefaultColors(bool New_XPDefaultColors);
    Colour BackColor() const { return BackColor_; }
    void setBackColor(Colour New_BackColor);
    Colour ForeColor() const { return ForeColor_; }
    void setForeColor(Colour New_ForeColor);
    QVariant SoundOver() const { return QVariant(SoundOver_); }
    void setSoundOver(const QVariant& New_SoundOver);
    QString SoundClick() const { return SoundClick_; }
    void setSoundClick(const QString& New_SoundClick);
    QString version() const;
    void setVersion(const QString& New_version); // ignored
    bool DefCurHand() const { return DefCurHand_; }
    void setDefCurHand(bool New_DefCurHand);
    bool XPShowBorderAlways() const { return XPShowBorderAlways_; }
    void setXPShowBorderAlways(bool New_XPShowBorderAlways);
    Colour MaskColor() const { return MaskColor_; }
    void setMaskColor(Colour New_MaskColor);
    bool TransparentBG() const { return TransparentBG_; }
    void setTransparentBG(bool New_TransparentBG);
    short BEVEL() const { return BEVEL_; }
    void setBEVEL(short New_BEVEL);
    short BEVELDEPTH() const { return BEVELDEPTH_; }
    void setBEVELDEPTH(short New_BEVELDEPTH);

    // Lifecycle, called by the container.
    void Initialize();
    void InitProperties();
    void ReadProperties(const PropertyBag& PropBag);
    void WriteProperties(PropertyBag& PropBag) const;
    void Terminate();

    // Services of the container that the drawing asks for.
    void setDesignMode(bool designMode);
    void setDefaultButton(bool isDefault);

    // For tools that need a look without driving the input (the gallery, the
    // benchmarks): sets HasFocus, IsPressed and IsHovering as given and
    // redraws. Not used by the input handling itself.
    void setInteractionState(bool hasFocus, bool isPressed, bool isHovering);
    // Whether the button looks pressed now (accessibility reports it).
    bool isPressedFlag() const { return IsPressed; }

    // The finished face of the last Refresh: the control's size in device
    // pixels of the ratio it was drawn for (its devicePixelRatio).
    const QImage& faceImage() const { return Face.image(); }
    // The window shape last built for style 3 (empty when none).
    QRegion buttonRegion() const { return ButtonRegion.value_or(QRegion()); }

signals:
    // The container's notice that a stored property changed; key as in the store.
    void propertyChanged(const QString& key);

    // Events. Their arguments are passed by value: the button never reads them
    // back after raising the event, so handlers can change their copies freely.
    void Click();
    void KeyDown(short KeyCode, short Shift);
    void KeyPress(short KeyAscii);
    void KeyUp(short KeyCode, short Shift);
    void MouseDown(short Button, short Shift, float X, float Y);
    void MouseMove(short Button, short Shift, float X, float Y);
    void MouseUp(short Button, short Shift, float X, float Y);
    void MouseIn(short Shift);
    void MouseOut(short Shift);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    // ---- Input: implemented in button_xp_input.cpp -------------------------
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void OverTimer_Timer();
    // Derives accessKey_ from Caption and hands it to the toolkit.
    void SetAccessKey();

    // Interaction flags and the last press, all zero when created.
    bool HasFocus = false;
    bool IsPressed = false;
    bool IsHovering = false;
    bool KeyHeld = false;
    short LastButton = 0;
    short LastShift = 0;
    float LastX = 0;
    float LastY = 0;
    // Polls for the pointer leaving; 10 ms, stopped when created.
    QTimer OverTimer;
    // Lower-case access key from Caption; null when there is none.
    QChar accessKey_;
    QShortcut* accessShortcut_ = nullptr;
    bool capturedByDoubleClick_ = false; // grabMouse() taken by a double click
    // Set by tests: runs just before each redraw the input handling asks
    // for, while the flags hold the look it will draw.
    std::function<void()> inputRedrawObserver_;

    void AccessKeyPress();
    void pressButton(short Button, short Shift, float X, float Y);
    void releaseButton(short Button, short Shift, float X, float Y);
    void pointerMoved(short Button, short Shift, float X, float Y);
    void keyReleased(short KeyCode, short Shift);
    void flushPendingRelease();
    static bool platformRepeatsKeyReleases();

    // X11 repeats a held key as release and press pairs with one timestamp,
    // and Qt does not always flag them; a release is therefore held back
    // briefly and dropped when its pair's press follows.
    struct PendingKeyRelease {
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        quint64 timestamp = 0;
        quint64 serial = 0;
    };
    std::optional<PendingKeyRelease> pendingRelease_;
    quint64 releaseSerial_ = 0;
    bool keyReleasesMayBeRepeats_ = platformRepeatsKeyReleases(); // tests switch it
    bool isInside(float X, float Y) const;
    void redraw(); // every redraw of the input handling goes through here

    // The access key a caption gives: lower case; null when there is none.
    static QChar deriveAccessKey(const QString& caption);

public:
    QChar accessKey() const { return accessKey_; }
    // The accessibility press action: the space bar's release path (flags
    // cleared, click sound, Click, link, MouseUp 1, 0, 0, 0), no key events.
    void pressAsSpaceBar();
    // ---- End of input ------------------------------------------------------

private:
    // Tests reach the state the public members do not show through this
    // class, which they define themselves.
    friend class Button_XPTestAccess;

    // The stored properties, one row each (button_xp.cpp): the setters'
    // notices and redraws, InitProperties, ReadProperties and
    // WriteProperties all work from this table.
    struct Property;
    enum class BaseState;
    static const std::vector<Property>& properties();
    template <typename Member>
    static const Property& propertyOf(Member member);
    template <typename T, typename AfterNotice>
    void changeProperty(T Button_XP::*member, const T& value, AfterNotice afterNotice);
    template <typename T>
    void changeProperty(T Button_XP::*member, const T& value);
    void changeBaseColor(Colour Button_XP::*member, Colour& baseColor, Colour value);
    void setCreationValues();
    void noticeChange(const Property& property, const std::function<void()>& afterNotice = {});
    QVariant storedValue(const Property& property) const;
    QVariant storedDefault(const Property& property) const;
    void load(const Property& property, const QVariant& stored);
    void applyFont(const FontAttributes& font);
    QString displayName() const { return objectName(); }
    QFont containerFont() const;
    void applyMousePointer();
    void g_Font_FontChanged();
    int pictureWidthPixels() const;
    int pictureHeightPixels() const;

    // Drawing (button_xp_paint.cpp).
    void Resize();
    void applySize(); // Resize without the redraw
    void PaintBackground();
    void CopyParentBackground();
    void PaintFrame();
    void RaisedBevel(Colour color, int count, int depth);
    void SunkenBevel(Colour color, int count, int depth);
    void DefaultFrame(Colour color, int count, int depth);
    enum class FaceState { Normal, Pressed };
    void PaintXPFace(FaceState state, bool hoverRing);
    void paintXPNormal(Colour base, bool hoverRing);
    void paintXPPressed(Colour base);
    void paintXPOutline();
    void paintRing(Colour ringColor, const std::array<int, 5>& shifts);
    void BuildRegion();
    void DrawLine(int x1, int y1, int x2, int y2, Colour rgb);
    void DrawBox(Surface& dc, int left, int top, int right, int bottom, Colour color, bool fill);
    void setBaseBackColor(Colour color);
    Colour translate(Colour color) const;

    // Picture and caption (button_xp_content.cpp).
    void LayoutContent();
    void MeasureCaption();
    void DrawPicture();
    void DrawBitmapPicture(bool normal, const Rect& r, bool shadow);
    void DrawIconPicture(bool normal, const Rect& r, bool shadow);
    void DrawCaption();
    // Copies the sl..sr x st..sb block of source to destination at (dl, dt),
    // leaving the destination unchanged where the source has maskColor; the
    // background behind the block is read from reference at (dl, dt).
    static void MaskedBlit(Surface& destination, const Surface& reference, Surface& source, int sl, int st, int sr,
                           int sb, int dl, int dt, Colour maskColor);

    // Properties; their values at creation come from the property table.
    Colour BackColor_{};
    Colour ForeColor_{};
    bool ShowFocusRect_{};
    QString Caption_;
    int PicturePosition_{};
    int ButtonStyle_{};
    PictureRef Picture_;
    int PictureWidth_{};
    int PictureHeight_{};
    int PictureSize_{};
    PictureRef PictureHover_;
    PictureRef MouseIcon_;
    short MousePointer_{};
    QString URL_;
    Colour XPColor_Pressed_{};
    Colour XPColor_Hover_{};
    bool XPDefaultColors_{};
    QString SoundOver_;
    QString SoundClick_;
    bool DefCurHand_{};
    bool XPShowBorderAlways_{};
    Colour MaskColor_{};
    bool TransparentBG_{};
    short BEVEL_{};
    short BEVELDEPTH_{};

    // Further state.
    int OriginalPicSizeW{};
    int OriginalPicSizeH{};
    PictureRef NormalPicture;
    StdFont* g_Font = nullptr;
    // The base control's colours: BackColor and ForeColor give them, and
    // style 2 recolours the background while drawing.
    Colour baseBackColor_{};
    Colour baseForeColor_{};
    bool designMode_ = false;
    bool defaultButton_ = false;
    bool applyingFont_ = false; // set while g_Font is given to the base control

    // Layout, recomputed by Resize and by every redraw.
    int ControlWidth = 0;
    int ControlHeight = 0;
    Rect FocusRect;
    Rect ClientRect;
    Rect ContentRect;
    Rect CaptionRect;
    Rect PictureRect;
    Rect SavedRect;
    raster::DrawTextParams TextParams;
    std::optional<QRegion> ButtonRegion;

    // The persistent off-screen image; paintEvent only shows it. It is drawn
    // for the device pixel ratio of the button's screen.
    Surface Face;
    qreal ratioOverride_ = 0; // tests draw for a ratio of their choice when above 0
    qreal faceRatio() const;
    void followRatio();        // redraws the face if it was drawn for another ratio
    quint64 refreshCount_ = 0; // faces finished: tells tests whether a change redrew
};
