#include "button_xp.h"

#include "button_xp_accessible.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

#include <limits>
#include <stdexcept>
#include <type_traits>
#include <variant>

namespace {

// The tag text the control's own design gives it.
const QString VersionTag = QStringLiteral("030102-155");

// The stored forms of the property types. Booleans are 16-bit, true being -1.
QVariant toStored(bool value)
{
    return QVariant::fromValue(qint16(value ? -1 : 0));
}
QVariant toStored(int value)
{
    return value;
}
QVariant toStored(short value)
{
    return QVariant::fromValue(qint16(value));
}
QVariant toStored(Colour value)
{
    return QVariant::fromValue(quint32(value.stored()));
}
QVariant toStored(const QString& value)
{
    return value;
}
QVariant toStored(const FontAttributes& value)
{
    return QVariant::fromValue(value);
}
QVariant toStored(const PictureRef& picture)
{
    // An empty picture object has nothing to store: it is saved as no picture.
    if (picture && picture->kind() == StdPicture::Kind::None)
        return QVariant::fromValue(PictureRef());
    return QVariant::fromValue(picture);
}

template <typename T>
T fromStored(const QVariant& stored)
{
    if constexpr (std::is_same_v<T, bool>)
        return stored.toInt() != 0;
    else if constexpr (std::is_same_v<T, short>)
        return short(stored.toInt());
    else if constexpr (std::is_same_v<T, int>)
        return stored.toInt();
    else if constexpr (std::is_same_v<T, Colour>)
        return Colour::fromStored(stored.toUInt());
    else if constexpr (std::is_same_v<T, QString>)
        return stored.toString();
    else
        return stored.value<T>();
}

template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};

// The classic pointer shapes by their stored number; 99 is the custom image.
Qt::CursorShape cursorShape(short pointer)
{
    switch (pointer) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5:
    case 15: return Qt::SizeAllCursor;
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

// State of the base control that a stored property stands for, where the
// button keeps no member of its own.
enum class Button_XP::BaseState { Enabled, Font };

// One stored property. The member's type is the stored type (see toStored).
struct Button_XP::Property {
    using Member = std::variant<bool Button_XP::*, int Button_XP::*, short Button_XP::*, Colour Button_XP::*,
                                QString Button_XP::*, PictureRef Button_XP::*, BaseState>;
    // Defaults that depend on the instance.
    enum class InstanceDefault { DisplayName, ContainerFont };
    using Default = std::variant<QVariant, InstanceDefault>;
    // What the setter does after its notice.
    enum class Redraw { NoRedraw, Redraws, LayoutAndRedraw };
    // What a button holds from its creation until InitProperties or
    // ReadProperties: the default, or zero for the natural picture size,
    // which only a picture or a stored setting gives (InitProperties leaves
    // it at zero).
    enum class Created { AtDefault, Zero };
    // When ReadProperties applies the stored value: before the pointer
    // image, as the pointer image (through its setter, with its notice), or
    // after it.
    enum class Load { LoadEarly, ThroughSetter, LoadLate };
    // Whether InitProperties sets the default or leaves the value alone.
    enum class Init { InitDefault, InitKeeps };

    const char* key; // the stored key and the key of the notice
    Member member;
    Default defaultValue;
    Redraw redraw;
    Created created;
    Load load;
    Init init;
};

// The stored properties in the order WriteProperties stores them. Adding a
// property takes a row here and its member, getter and setter.
// clang-format off
const std::vector<Button_XP::Property>& Button_XP::properties()
{
    using B = Button_XP;
    using enum Property::InstanceDefault;
    using enum Property::Redraw;
    using enum Property::Created;
    using enum Property::Load;
    using enum Property::Init;
    const QVariant noPicture;
    static const std::vector<Property> table{
        // key                member                default             redraw           created       loaded         InitProperties
        {"Caption",           &B::Caption_,           DisplayName,        Redraws,         AtDefault,    LoadEarly,     InitDefault},
        {"PicturePosition",   &B::PicturePosition_,   int(PictureLeft),   Redraws,         AtDefault,    LoadEarly,     InitDefault},
        {"ButtonStyle",       &B::ButtonStyle_,       int(Highlight),     LayoutAndRedraw, AtDefault,    LoadEarly,     InitDefault},
        // The picture shown at rest: while the pointer is over the button,
        // Picture holds the hover picture, which must not be saved in its place.
        {"Picture",           &B::NormalPicture,      noPicture,          Redraws,         AtDefault,    LoadEarly,     InitDefault},
        {"PictureWidth",      &B::PictureWidth_,      32,                 Redraws,         AtDefault,    LoadEarly,     InitDefault},
        {"PictureHeight",     &B::PictureHeight_,     32,                 Redraws,         AtDefault,    LoadEarly,     InitDefault},
        {"PictureSize",       &B::PictureSize_,       1,                  Redraws,         AtDefault,    LoadEarly,     InitDefault},
        // No setters: the picture setter keeps them.
        {"OriginalPicSizeW",  &B::OriginalPicSizeW,   32,                 NoRedraw,        Zero,         LoadEarly,     InitKeeps},
        {"OriginalPicSizeH",  &B::OriginalPicSizeH,   32,                 NoRedraw,        Zero,         LoadEarly,     InitKeeps},
        {"PictureHover",      &B::PictureHover_,      noPicture,          NoRedraw,        AtDefault,    LoadEarly,     InitDefault},
        {"Enabled",           BaseState::Enabled,     true,               Redraws,         AtDefault,    LoadLate,      InitKeeps},
        // g_Font's own change signals redraw the button.
        {"Font",              BaseState::Font,        ContainerFont,      NoRedraw,        AtDefault,    LoadEarly,     InitDefault},
        {"MouseIcon",         &B::MouseIcon_,         noPicture,          NoRedraw,        AtDefault,    ThroughSetter, InitKeeps},
        {"MousePointer",      &B::MousePointer_,      short(0),           NoRedraw,        AtDefault,    LoadLate,      InitKeeps},
        {"ShowFocusRect",     &B::ShowFocusRect_,     true,               Redraws,         AtDefault,    LoadEarly,     InitDefault},
        {"URL",               &B::URL_,               QString(),          NoRedraw,        AtDefault,    LoadLate,      InitDefault},
        {"XPColor_Pressed",   &B::XPColor_Pressed_,   toStored(vb3DHighlight), NoRedraw,        AtDefault,    LoadLate,      InitDefault},
        {"XPColor_Hover",     &B::XPColor_Hover_,     toStored(vb3DLight), NoRedraw,        AtDefault,    LoadLate,      InitDefault},
        {"XPDefaultColors",   &B::XPDefaultColors_,   true,               NoRedraw,        AtDefault,    LoadLate,      InitDefault},
        {"BackColor",         &B::BackColor_,         toStored(vbButtonFace), Redraws,         AtDefault,    LoadEarly,     InitDefault},
        {"ForeColor",         &B::ForeColor_,         toStored(vbButtonText), Redraws,         AtDefault,    LoadEarly,     InitDefault},
        {"SoundOver",         &B::SoundOver_,         QString::fromLatin1(DefaultSoundOver),  NoRedraw, AtDefault,    LoadLate, InitDefault},
        {"SoundClick",        &B::SoundClick_,        QString::fromLatin1(DefaultSoundClick), NoRedraw, AtDefault,    LoadLate, InitDefault},
        {"DefCurHand",        &B::DefCurHand_,        false,              NoRedraw,        AtDefault,    LoadLate,      InitDefault},
        {"XPShowBorderAlways",&B::XPShowBorderAlways_,false,              NoRedraw,        AtDefault,    LoadLate,      InitDefault},
        {"MaskColor",         &B::MaskColor_,         toStored(Colour::rgb(0, 0, 0)), Redraws,         AtDefault,    LoadLate,      InitDefault},
        {"TransparentBG",     &B::TransparentBG_,     false,              Redraws,         AtDefault,    LoadLate,      InitDefault},
        {"BEVEL",             &B::BEVEL_,             short(1),           Redraws,         AtDefault,    LoadLate,      InitDefault},
        {"BEVELDEPTH",        &B::BEVELDEPTH_,        short(8),           Redraws,         AtDefault,    LoadLate,      InitDefault},
    };
    return table;
}
// clang-format on

template <typename Member>
const Button_XP::Property& Button_XP::propertyOf(Member member)
{
    for (const Property& property : properties()) {
        const Member* candidate = std::get_if<Member>(&property.member);
        if (candidate && *candidate == member)
            return property;
    }
    Q_UNREACHABLE();
}

// The value type a row's member holds (bool for the enabled state).
template <typename Member>
struct MemberValue;
template <typename T>
struct MemberValue<T Button_XP::*> {
    using type = T;
};

QVariant Button_XP::storedDefault(const Property& property) const
{
    if (const auto* instance = std::get_if<Property::InstanceDefault>(&property.defaultValue)) {
        if (*instance == Property::InstanceDefault::DisplayName)
            return toStored(displayName());
        return toStored(FontAttributes::fromQFont(containerFont()));
    }
    const QVariant& value = std::get<QVariant>(property.defaultValue);
    return std::visit(Overloaded{
                          [&](BaseState) { return toStored(value.toBool()); },
                          [&](auto member) {
                              using T = typename MemberValue<decltype(member)>::type;
                              return toStored(fromStored<T>(value));
                          },
                      },
                      property.member);
}

QVariant Button_XP::storedValue(const Property& property) const
{
    return std::visit(Overloaded{
                          [&](BaseState state) {
                              // The base control's font is always a copy of g_Font's attributes.
                              return state == BaseState::Enabled ? toStored(Enabled()) : toStored(g_Font->attributes());
                          },
                          [&](auto member) { return toStored(this->*member); },
                      },
                      property.member);
}

// Applies a stored value as loading does: directly, with no notice or redraw.
void Button_XP::load(const Property& property, const QVariant& stored)
{
    std::visit(Overloaded{
                   [&](BaseState state) {
                       if (state == BaseState::Enabled)
                           QWidget::setEnabled(fromStored<bool>(stored));
                       else
                           applyFont(stored.value<FontAttributes>());
                   },
                   [&](auto member) {
                       using T = typename MemberValue<decltype(member)>::type;
                       this->*member = fromStored<T>(stored);
                   },
               },
               property.member);
}

// Gives the base control and g_Font a font as a whole: no notice, no redraw.
void Button_XP::applyFont(const FontAttributes& font)
{
    applyingFont_ = true;
    QWidget::setFont(font.toQFont());
    applyingFont_ = false;
    const QSignalBlocker quiet(g_Font);
    g_Font->setAttributes(font);
}

void Button_XP::noticeChange(const Property& property, const std::function<void()>& afterNotice)
{
    emit propertyChanged(QString::fromLatin1(property.key));
    if (afterNotice)
        afterNotice();
    switch (property.redraw) {
    case Property::Redraw::NoRedraw: break;
    case Property::Redraw::Redraws: Refresh(); break;
    case Property::Redraw::LayoutAndRedraw: Resize(); break;
    }
}

template <typename T, typename AfterNotice>
void Button_XP::changeProperty(T Button_XP::*member, const T& value, AfterNotice afterNotice)
{
    this->*member = value;
    noticeChange(propertyOf(member), afterNotice);
}

template <typename T>
void Button_XP::changeProperty(T Button_XP::*member, const T& value)
{
    changeProperty(member, value, std::function<void()>());
}

// BackColor and ForeColor also colour the base control, which style 2
// recolours while drawing.
void Button_XP::changeBaseColor(Colour Button_XP::*member, Colour& baseColor, Colour value)
{
    this->*member = value;
    noticeChange(propertyOf(member), [&baseColor, value] { baseColor = value; });
}

Button_XP::Button_XP(QWidget* parent) : QWidget(parent)
{
    OverTimer.setInterval(10);
    connect(&OverTimer, &QTimer::timeout, this, &Button_XP::OverTimer_Timer);
    setFocusPolicy(Qt::StrongFocus);
    // The face covers every pixel, so Qt need not clear behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCreationValues();
    Initialize();
}

// The stored properties' values from the table; the base control's state
// (enabled, font) is its own, and g_Font comes with Initialize.
void Button_XP::setCreationValues()
{
    for (const Property& property : properties()) {
        if (property.created == Property::Created::AtDefault && !std::holds_alternative<BaseState>(property.member))
            load(property, storedDefault(property));
    }
    baseBackColor_ = BackColor_;
    baseForeColor_ = ForeColor_;
}

Button_XP::~Button_XP()
{
    Terminate();
}

bool Button_XP::Enabled() const
{
    // The button's own state: a disabled window does not grey its buttons.
    return !testAttribute(Qt::WA_ForceDisabled);
}

void Button_XP::setEnabled(bool New_Enabled)
{
    QWidget::setEnabled(New_Enabled);
    noticeChange(propertyOf(BaseState::Enabled));
}

void Button_XP::setFont(const StdFont& New_Font)
{
    g_Font->setName(New_Font.Name());
    g_Font->setSize(New_Font.Size());
    g_Font->setBold(New_Font.Bold());
    g_Font->setItalic(New_Font.Italic());
    g_Font->setUnderline(New_Font.Underline());
    g_Font->setStrikethrough(New_Font.Strikethrough());
    noticeChange(propertyOf(BaseState::Font));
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
    if (New_MousePointer < std::numeric_limits<short>::min() || New_MousePointer > std::numeric_limits<short>::max())
        throw std::overflow_error("Overflow");
    MousePointer_ = short(New_MousePointer);
    applyMousePointer();
    noticeChange(propertyOf(&Button_XP::MousePointer_));
}

void Button_XP::setMouseIcon(const PictureRef& New_MouseIcon)
{
    MouseIcon_ = New_MouseIcon;
    applyMousePointer();
    noticeChange(propertyOf(&Button_XP::MouseIcon_));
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
    changeProperty(&Button_XP::ShowFocusRect_, New_ShowFocusRect);
}

void Button_XP::setURL(const QString& New_URL)
{
    changeProperty(&Button_XP::URL_, New_URL);
}

void Button_XP::setCaption(const QString& New_Caption)
{
    changeProperty(&Button_XP::Caption_, New_Caption, [this] { SetAccessKey(); });
}

void Button_XP::setButtonStyle(int New_ButtonStyle)
{
    changeProperty(&Button_XP::ButtonStyle_, New_ButtonStyle, [this] {
        if (ButtonStyle_ == Rounded)
            setTransparentBG(false);
    });
}

void Button_XP::setPicturePosition(int New_PicturePosition)
{
    changeProperty(&Button_XP::PicturePosition_, New_PicturePosition);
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
    noticeChange(propertyOf(&Button_XP::NormalPicture), [this] {
        if (PictureSize_ == 2) {
            PictureWidth_ = pictureWidthPixels();
            PictureHeight_ = pictureHeightPixels();
        }
    });
}

void Button_XP::setPictureWidth(int New_PictureWidth)
{
    changeProperty(&Button_XP::PictureWidth_, New_PictureWidth);
}

void Button_XP::setPictureHeight(int New_PictureHeight)
{
    changeProperty(&Button_XP::PictureHeight_, New_PictureHeight);
}

void Button_XP::setPictureSize(int New_PictureSize)
{
    changeProperty(&Button_XP::PictureSize_, New_PictureSize, [this] {
        switch (PictureSize_) {
        case 0: PictureWidth_ = PictureHeight_ = 16; break;
        case 1: PictureWidth_ = PictureHeight_ = 32; break;
        case 2:
            PictureWidth_ = Picture_ ? OriginalPicSizeW : 32;
            PictureHeight_ = Picture_ ? OriginalPicSizeH : 32;
            break;
        default: break; // unknown sizes keep the current picture size
        }
    });
}

void Button_XP::setPictureHover(const PictureRef& New_PictureHover)
{
    changeProperty(&Button_XP::PictureHover_, New_PictureHover);
}

void Button_XP::setXPColor_Pressed(Colour New_XPColor_Pressed)
{
    changeProperty(&Button_XP::XPColor_Pressed_, New_XPColor_Pressed);
}

void Button_XP::setXPColor_Hover(Colour New_XPColor_Hover)
{
    changeProperty(&Button_XP::XPColor_Hover_, New_XPColor_Hover);
}

void Button_XP::setXPDefaultColors(bool New_XPDefaultColors)
{
    changeProperty(&Button_XP::XPDefaultColors_, New_XPDefaultColors);
}

void Button_XP::setBackColor(Colour New_BackColor)
{
    changeBaseColor(&Button_XP::BackColor_, baseBackColor_, New_BackColor);
}

void Button_XP::setForeColor(Colour New_ForeColor)
{
    changeBaseColor(&Button_XP::ForeColor_, baseForeColor_, New_ForeColor);
}

void Button_XP::setSoundOver(const QVariant& New_SoundOver)
{
    changeProperty(&Button_XP::SoundOver_, New_SoundOver.toString());
}

void Button_XP::setSoundClick(const QString& New_SoundClick)
{
    changeProperty(&Button_XP::SoundClick_, New_SoundClick);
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
    changeProperty(&Button_XP::DefCurHand_, New_DefCurHand);
}

void Button_XP::setXPShowBorderAlways(bool New_XPShowBorderAlways)
{
    changeProperty(&Button_XP::XPShowBorderAlways_, New_XPShowBorderAlways);
}

void Button_XP::setMaskColor(Colour New_MaskColor)
{
    changeProperty(&Button_XP::MaskColor_, New_MaskColor);
}

void Button_XP::setTransparentBG(bool New_TransparentBG)
{
    changeProperty(&Button_XP::TransparentBG_, New_TransparentBG);
}

void Button_XP::setBEVEL(short New_BEVEL)
{
    changeProperty(&Button_XP::BEVEL_, New_BEVEL);
}

void Button_XP::setBEVELDEPTH(short New_BEVELDEPTH)
{
    changeProperty(&Button_XP::BEVELDEPTH_, New_BEVELDEPTH);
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

// Quiet: no notices, no redraw. Pictures get an empty picture object, so
// Picture itself stays absent; the base control's state and the natural
// picture size are left as they are.
void Button_XP::InitProperties()
{
    for (const Property& property : properties()) {
        if (property.init == Property::Init::InitKeeps)
            continue;
        std::visit(Overloaded{
                       [&](PictureRef Button_XP::*member) { this->*member = std::make_shared<const StdPicture>(); },
                       [&](auto) { load(property, storedDefault(property)); },
                   },
                   property.member);
    }
}

// Applies each value at once, with no notices but the pointer image's, and
// ends in the layout step and a redraw.
void Button_XP::ReadProperties(const PropertyBag& PropBag)
{
    const auto read = [&](Property::Load step) {
        for (const Property& property : properties()) {
            if (property.load == step)
                load(property, PropBag.ReadProperty(QLatin1String(property.key), storedDefault(property)));
        }
    };
    read(Property::Load::LoadEarly);
    Picture_ = NormalPicture;
    baseBackColor_ = BackColor_;
    baseForeColor_ = ForeColor_;
    const Property& pointerImage = propertyOf(&Button_XP::MouseIcon_);
    setMouseIcon(
        fromStored<PictureRef>(PropBag.ReadProperty(QLatin1String(pointerImage.key), storedDefault(pointerImage))));
    read(Property::Load::LoadLate);
    applyMousePointer();

    SetAccessKey();
    Resize();
}

void Button_XP::WriteProperties(PropertyBag& PropBag) const
{
    for (const Property& property : properties())
        PropBag.WriteProperty(QLatin1String(property.key), storedValue(property), storedDefault(property));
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
    // The face is composed for the screen's device pixel ratio and carries
    // it, so it is shown pixel for pixel; a face left from a screen with
    // another ratio is drawn again first.
    followRatio();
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
    default: break;
    }
    QWidget::changeEvent(event);
}

Q_COREAPP_STARTUP_FUNCTION(installButtonXpAccessibility)
