#include "button_xp.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

#include <limits>
#include <stdexcept>

namespace {

// The tag text the control's own design gives it.
const QString VersionTag = QStringLiteral("030102-155");

// Stored booleans are 16-bit, true being -1.
QVariant storedBool(bool value) { return QVariant::fromValue(qint16(value ? -1 : 0)); }
QVariant storedShort(short value) { return QVariant::fromValue(qint16(value)); }
QVariant storedColor(OleColor value) { return QVariant::fromValue(quint32(value)); }
QVariant storedPicture(const PictureRef& picture)
{
    // An empty picture object has nothing to store: it is saved as no picture.
    if (picture && picture->kind() == StdPicture::Kind::None)
        return QVariant::fromValue(PictureRef());
    return QVariant::fromValue(picture);
}

bool readBool(const PropertyBag& bag, const char* key, bool defaultValue)
{
    return bag.ReadProperty(QLatin1String(key), storedBool(defaultValue)).toInt() != 0;
}
int readInt(const PropertyBag& bag, const char* key, int defaultValue)
{
    return bag.ReadProperty(QLatin1String(key), defaultValue).toInt();
}
short readShort(const PropertyBag& bag, const char* key, short defaultValue)
{
    return short(bag.ReadProperty(QLatin1String(key), storedShort(defaultValue)).toInt());
}
OleColor readColor(const PropertyBag& bag, const char* key, OleColor defaultValue)
{
    return OleColor(bag.ReadProperty(QLatin1String(key), storedColor(defaultValue)).toUInt());
}
QString readText(const PropertyBag& bag, const char* key, const QString& defaultValue)
{
    return bag.ReadProperty(QLatin1String(key), defaultValue).toString();
}
PictureRef readPicture(const PropertyBag& bag, const char* key)
{
    return bag.ReadProperty(QLatin1String(key), QVariant::fromValue(PictureRef())).value<PictureRef>();
}

// The classic pointer shapes by their stored number; 99 is the custom image.
Qt::CursorShape cursorShape(short pointer)
{
    switch (pointer) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace

Button_XP::Button_XP(QWidget* parent)
    : QWidget(parent)
{
    OverTimer.setInterval(10);
    connect(&OverTimer, &QTimer::timeout, this, &Button_XP::OverTimer_Timer);
    setFocusPolicy(Qt::StrongFocus);
    // The face covers every pixel, so Qt need not clear behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Initialize();
}

Button_XP::~Button_XP()
{
    Terminate();
}

void Button_XP::changeProperty(const char* key)
{
    emit propertyChanged(QString::fromLatin1(key));
}

bool Button_XP::Enabled() const
{
    // The button's own state: a disabled window does not grey its buttons.
    return !testAttribute(Qt::WA_ForceDisabled);
}

void Button_XP::setEnabled(bool New_Enabled)
{
    QWidget::setEnabled(New_Enabled);
    changeProperty("Enabled");
    Refresh();
}

void Button_XP::setFont(const StdFont& New_Font)
{
    g_Font->setName(New_Font.Name());
    g_Font->setSize(New_Font.Size());
    g_Font->setBold(New_Font.Bold());
    g_Font->setItalic(New_Font.Italic());
    g_Font->setUnderline(New_Font.Underline());
    g_Font->setStrikethrough(New_Font.Strikethrough());
    changeProperty("Font");
}

void Button_XP::g_Font_FontChanged()
{
    applyingFont_ = true;
    QWidget::setFont(g_Font->toQFont());
    applyingFont_ = false;
    Refresh();
}

void Button_XP::setMousePointer(int New_MousePointer)
{
    if (New_MousePointer < std::numeric_limits<short>::min()
        || New_MousePointer > std::numeric_limits<short>::max())
        throw std::overflow_error("Overflow");
    MousePointer_ = short(New_MousePointer);
    applyMousePointer();
    changeProperty("MousePointer");
}

void Button_XP::setMouseIcon(const PictureRef& New_MouseIcon)
{
    MouseIcon_ = New_MouseIcon;
    applyMousePointer();
    changeProperty("MouseIcon");
}

void Button_XP::applyMousePointer()
{
    if (MousePointer_ == 99) {
        if (MouseIcon_ && !MouseIcon_->image().isNull())
            setCursor(QCursor(QPixmap::fromImage(MouseIcon_->image())));
        else
            unsetCursor();
        return;
    }
    if (MousePointer_ == 0)
        unsetCursor();
    else
        setCursor(cursorShape(MousePointer_));
}

void Button_XP::setShowFocusRect(bool New_ShowFocusRect)
{
    ShowFocusRect_ = New_ShowFocusRect;
    changeProperty("ShowFocusRect");
    Refresh();
}

void Button_XP::setURL(const QString& New_URL)
{
    URL_ = New_URL;
    changeProperty("URL");
}

void Button_XP::setCaption(const QString& New_Caption)
{
    Caption_ = New_Caption;
    changeProperty("Caption");
    SetAccessKey();
    Refresh();
}

void Button_XP::setButtonStyle(int New_ButtonStyle)
{
    ButtonStyle_ = New_ButtonStyle;
    changeProperty("ButtonStyle");
    if (New_ButtonStyle == Rounded)
        setTransparentBG(false);
    Resize();
}

void Button_XP::setPicturePosition(int New_PicturePosition)
{
    PicturePosition_ = New_PicturePosition;
    changeProperty("PicturePosition");
    Refresh();
}

int Button_XP::pictureWidthPixels() const
{
    return Picture_ ? himetricToPixels(Picture_->Width()) : 32;
}

int Button_XP::pictureHeightPixels() const
{
    return Picture_ ? himetricToPixels(Picture_->Height()) : 32;
}

void Button_XP::setPicture(const PictureRef& New_Picture)
{
    Picture_ = New_Picture;
    NormalPicture = New_Picture;
    OriginalPicSizeW = pictureWidthPixels();
    OriginalPicSizeH = pictureHeightPixels();
    changeProperty("Picture");
    if (PictureSize_ == 2) {
        PictureWidth_ = pictureWidthPixels();
        PictureHeight_ = pictureHeightPixels();
    }
    Refresh();
}

void Button_XP::setPictureWidth(int New_PictureWidth)
{
    PictureWidth_ = New_PictureWidth;
    changeProperty("PictureWidth");
    Refresh();
}

void Button_XP::setPictureHeight(int New_PictureHeight)
{
    PictureHeight_ = New_PictureHeight;
    changeProperty("PictureHeight");
    Refresh();
}

void Button_XP::setPictureSize(int New_PictureSize)
{
    PictureSize_ = New_PictureSize;
    changeProperty("PictureSize");
    switch (New_PictureSize) {
    case 0:
        PictureWidth_ = PictureHeight_ = 16;
        break;
    case 1:
        PictureWidth_ = PictureHeight_ = 32;
        break;
    case 2:
        PictureWidth_ = Picture_ ? OriginalPicSizeW : 32;
        PictureHeight_ = Picture_ ? OriginalPicSizeH : 32;
        break;
    default:
        break; // unknown sizes keep the current picture size
    }
    Refresh();
}

void Button_XP::setPictureHover(const PictureRef& New_PictureHover)
{
    PictureHover_ = New_PictureHover;
    changeProperty("PictureHover");
}

void Button_XP::setXPColor_Pressed(OleColor New_XPColor_Pressed)
{
    XPColor_Pressed_ = New_XPColor_Pressed;
    changeProperty("XPColor_Pressed");
}

void Button_XP::setXPColor_Hover(OleColor New_XPColor_Hover)
{
    XPColor_Hover_ = New_XPColor_Hover;
    changeProperty("XPColor_Hover");
}

void Button_XP::setXPDefaultColors(bool New_XPDefaultColors)
{
    XPDefaultColors_ = New_XPDefaultColors;
    changeProperty("XPDefaultColors");
}

void Button_XP::setBackColor(OleColor New_BackColor)
{
    BackColor_ = New_BackColor;
    changeProperty("BackColor");
    BaseBackColor = New_BackColor;
    Refresh();
}

void Button_XP::setForeColor(OleColor New_ForeColor)
{
    ForeColor_ = New_ForeColor;
    changeProperty("ForeColor");
    BaseForeColor = New_ForeColor;
    Refresh();
}

void Button_XP::setSoundOver(const QVariant& New_SoundOver)
{
    SoundOver_ = New_SoundOver.toString();
    changeProperty("SoundOver");
}

void Button_XP::setSoundClick(const QString& New_SoundClick)
{
    SoundClick_ = New_SoundClick;
    changeProperty("SoundClick");
}

QString Button_XP::version() const
{
    return VersionTag;
}

void Button_XP::setVersion(const QString&)
{
}

void Button_XP::setDefCurHand(bool New_DefCurHand)
{
    DefCurHand_ = New_DefCurHand;
    changeProperty("DefCurHand");
}

void Button_XP::setXPShowBorderAlways(bool New_XPShowBorderAlways)
{
    XPShowBorderAlways_ = New_XPShowBorderAlways;
    changeProperty("XPShowBorderAlways");
}

void Button_XP::setMaskColor(OleColor New_MaskColor)
{
    MaskColor_ = New_MaskColor;
    changeProperty("MaskColor");
    Refresh();
}

void Button_XP::setTransparentBG(bool New_TransparentBG)
{
    TransparentBG_ = New_TransparentBG;
    changeProperty("TransparentBG");
    Refresh();
}

void Button_XP::setBEVEL(short New_BEVEL)
{
    BEVEL_ = New_BEVEL;
    changeProperty("BEVEL");
    Refresh();
}

void Button_XP::setBEVELDEPTH(short New_BEVELDEPTH)
{
    BEVELDEPTH_ = New_BEVELDEPTH;
    changeProperty("BEVELDEPTH");
    Refresh();
}

// ---- Lifecycle --------------------------------------------------------------

void Button_XP::Initialize()
{
    g_Font = new StdFont(this);
    g_Font->setAttributes(FontAttributes::fromQFont(QApplication::font()));
    connect(g_Font, &StdFont::FontChanged, this, &Button_XP::g_Font_FontChanged);
}

QFont Button_XP::containerFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void Button_XP::InitProperties()
{
    BackColor_ = vbButtonFace;
    ForeColor_ = vbButtonText;
    ShowFocusRect_ = true;
    const FontAttributes ambient = FontAttributes::fromQFont(containerFont());
    {
        const QSignalBlocker quiet(g_Font);
        g_Font->setAttributes(ambient);
    }
    applyingFont_ = true;
    QWidget::setFont(g_Font->toQFont());
    applyingFont_ = false;
    Caption_ = displayName();
    PicturePosition_ = PictureLeft;
    ButtonStyle_ = Highlight;
    PictureWidth_ = 32;
    PictureHeight_ = 32;
    PictureSize_ = 1;
    PictureHover_ = std::make_shared<const StdPicture>();
    NormalPicture = std::make_shared<const StdPicture>();
    URL_.clear();
    XPColor_Pressed_ = vb3DHighlight;
    XPColor_Hover_ = vb3DLight;
    XPDefaultColors_ = true;
    SoundOver_ = QString::fromLatin1(DefaultSoundOver);
    SoundClick_ = QString::fromLatin1(DefaultSoundClick);
    TransparentBG_ = false;
    MaskColor_ = 0;
    XPShowBorderAlways_ = false;
    DefCurHand_ = false;
    BEVEL_ = 1;
    BEVELDEPTH_ = 8;
}

void Button_XP::ReadProperties(const PropertyBag& PropBag)
{
    BackColor_ = readColor(PropBag, "BackColor", vbButtonFace);
    BaseBackColor = BackColor_;
    ForeColor_ = readColor(PropBag, "ForeColor", vbButtonText);
    BaseForeColor = ForeColor_;
    ShowFocusRect_ = readBool(PropBag, "ShowFocusRect", true);

    Caption_ = readText(PropBag, "Caption", displayName());
    PicturePosition_ = readInt(PropBag, "PicturePosition", PictureLeft);
    ButtonStyle_ = readInt(PropBag, "ButtonStyle", Highlight);
    Picture_ = readPicture(PropBag, "Picture");
    PictureWidth_ = readInt(PropBag, "PictureWidth", 32);
    PictureHeight_ = readInt(PropBag, "PictureHeight", 32);
    PictureSize_ = readInt(PropBag, "PictureSize", 1);
    OriginalPicSizeW = readInt(PropBag, "OriginalPicSizeW", 32);
    OriginalPicSizeH = readInt(PropBag, "OriginalPicSizeH", 32);

    const QVariant ambient = QVariant::fromValue(FontAttributes::fromQFont(containerFont()));
    const auto font = PropBag.ReadProperty(QStringLiteral("Font"), ambient).value<FontAttributes>();
    applyingFont_ = true;
    QWidget::setFont(font.toQFont());
    applyingFont_ = false;
    {
        // g_Font is replaced as a whole here, not edited: no redraw yet.
        const QSignalBlocker quiet(g_Font);
        g_Font->setAttributes(font);
    }

    PictureHover_ = readPicture(PropBag, "PictureHover");
    NormalPicture = readPicture(PropBag, "Picture");
    setMouseIcon(readPicture(PropBag, "MouseIcon"));
    QWidget::setEnabled(readBool(PropBag, "Enabled", true));
    MousePointer_ = readShort(PropBag, "MousePointer", 0);
    applyMousePointer();

    URL_ = readText(PropBag, "URL", QString());
    XPColor_Pressed_ = readColor(PropBag, "XPColor_Pressed", vb3DHighlight);
    XPColor_Hover_ = readColor(PropBag, "XPColor_Hover", vb3DLight);
    XPDefaultColors_ = readBool(PropBag, "XPDefaultColors", true);
    SoundOver_ = readText(PropBag, "SoundOver", QString::fromLatin1(DefaultSoundOver));
    SoundClick_ = readText(PropBag, "SoundClick", QString::fromLatin1(DefaultSoundClick));
    DefCurHand_ = readBool(PropBag, "DefCurHand", false);
    XPShowBorderAlways_ = readBool(PropBag, "XPShowBorderAlways", false);
    MaskColor_ = readColor(PropBag, "MaskColor", 0);
    TransparentBG_ = readBool(PropBag, "TransparentBG", false);
    BEVEL_ = readShort(PropBag, "BEVEL", 1);
    BEVELDEPTH_ = readShort(PropBag, "BEVELDEPTH", 8);

    SetAccessKey();
    Resize();
}

void Button_XP::WriteProperties(PropertyBag& PropBag) const
{
    const auto write = [&PropBag](const char* key, const QVariant& value, const QVariant& defaultValue) {
        PropBag.WriteProperty(QLatin1String(key), value, defaultValue);
    };
    const QVariant noPicture = QVariant::fromValue(PictureRef());
    write("Caption", Caption_, displayName());
    write("PicturePosition", PicturePosition_, int(PictureLeft));
    write("ButtonStyle", ButtonStyle_, int(Highlight));
    // The picture shown at rest: saved while the pointer is over the button,
    // Picture holds the hover picture, which would otherwise be stored as
    // the normal one and lose it.
    write("Picture", storedPicture(NormalPicture), noPicture);
    write("PictureWidth", PictureWidth_, 32);
    write("PictureHeight", PictureHeight_, 32);
    write("PictureSize", PictureSize_, 1);
    write("OriginalPicSizeW", OriginalPicSizeW, 32);
    write("OriginalPicSizeH", OriginalPicSizeH, 32);
    write("PictureHover", storedPicture(PictureHover_), noPicture);
    write("Enabled", storedBool(Enabled()), storedBool(true));
    // The base control's font is always a copy of g_Font's attributes.
    write("Font", QVariant::fromValue(g_Font->attributes()),
          QVariant::fromValue(FontAttributes::fromQFont(containerFont())));
    write("MouseIcon", storedPicture(MouseIcon_), noPicture);
    write("MousePointer", storedShort(MousePointer_), storedShort(0));
    write("ShowFocusRect", storedBool(ShowFocusRect_), storedBool(true));
    write("URL", URL_, QString());
    write("XPColor_Pressed", storedColor(XPColor_Pressed_), storedColor(vb3DHighlight));
    write("XPColor_Hover", storedColor(XPColor_Hover_), storedColor(vb3DLight));
    write("XPDefaultColors", storedBool(XPDefaultColors_), storedBool(true));
    write("BackColor", storedColor(BackColor_), storedColor(vbButtonFace));
    write("ForeColor", storedColor(ForeColor_), storedColor(vbButtonText));
    write("SoundOver", SoundOver_.toString(), QString::fromLatin1(DefaultSoundOver));
    write("SoundClick", SoundClick_, QString::fromLatin1(DefaultSoundClick));
    write("DefCurHand", storedBool(DefCurHand_), storedBool(false));
    write("XPShowBorderAlways", storedBool(XPShowBorderAlways_), storedBool(false));
    write("MaskColor", storedColor(MaskColor_), storedColor(0));
    write("TransparentBG", storedBool(TransparentBG_), storedBool(false));
    write("BEVEL", storedShort(BEVEL_), storedShort(1));
    write("BEVELDEPTH", storedShort(BEVELDEPTH_), storedShort(8));
}

void Button_XP::Terminate()
{
    ButtonRegion.reset();
    delete g_Font;
    g_Font = nullptr;
}

// ---- Container services -------------------------------------------------------

void Button_XP::setDesignMode(bool designMode)
{
    designMode_ = designMode;
    Refresh();
}

void Button_XP::setDefaultButton(bool isDefault)
{
    defaultButton_ = isDefault;
    Refresh();
}

void Button_XP::setInteractionState(bool hasFocus, bool isPressed, bool isHovering)
{
    HasFocus = hasFocus;
    IsPressed = isPressed;
    IsHovering = isHovering;
    Refresh();
}

// ---- Qt events -------------------------------------------------------------------

void Button_XP::paintEvent(QPaintEvent*)
{
    // The face is composed in pixels of the layout; on a high-density screen
    // Qt scales the finished image, so a ratio change needs no new face.
    QPainter painter(this);
    painter.drawImage(0, 0, Face.image());
}

void Button_XP::resizeEvent(QResizeEvent*)
{
    Resize();
}

void Button_XP::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        Refresh(); // ambient change: system colours may have moved
        break;
    case QEvent::EnabledChange:
        Refresh(); // also when the base state is changed past setEnabled
        break;
    case QEvent::FontChange:
        if (!applyingFont_)
            Refresh();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}
