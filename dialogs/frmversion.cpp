#include "frmversion.h"

#include "fonts.h"
#include "button_xp.h"
#include "storedbuttons.h"
#include "twips.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace {

struct VersionOption {
    const char* caption;
    int left, top, width;
    const char* blockPosition; // recorded in txt when chosen; nothing reads it
};

constexpr std::array<VersionOption, 8> VersionOptions{{
    {"1.0.0", 120, 120, 735, nullptr},
    {"1.0.1", 120, 480, 735, nullptr},
    {"1.0.2", 120, 840, 735, nullptr},
    {"1.0.3", 120, 1200, 735, nullptr},
    {"1.0.0 (NonDvd)", 1080, 120, 1575, "15613089"},
    {"1.0.1 (NonDvd)", 1080, 480, 1575, "15609489"},
    {"1.0.2 (NonDvd)", 1080, 840, 1575, "15613073"},
    {"1.0.3 (NonDvd)", 1080, 1200, 1575, "15613073"},
}};

constexpr int OptionHeight = 255;

} // namespace

frmVersion::frmVersion(QWidget* mainWindow, std::function<void()> endProgram)
    : QWidget(nullptr), mainWindow_(mainWindow), endProgram_(std::move(endProgram))
{
    if (!endProgram_)
        endProgram_ = [] { QCoreApplication::exit(0); };
    setObjectName(QStringLiteral("frmVersion"));
    setWindowTitle(QStringLiteral("Change Version Exe..."));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(classicFont(QStringLiteral("Arial"), 9.75));

    txt_ = new QLineEdit(this);
    txt_->setObjectName(QStringLiteral("txt"));
    txt_->setGeometry(twips(120), twips(1680), twips(1095), twips(330));
    txt_->setAlignment(Qt::AlignCenter);
    txt_->setVisible(false);

    accept_ = createButton("cmd_Accept", 120, 1680, 2655, 375);
    connect(accept_, &Button_XP::Click, this, &frmVersion::cmd_Accept_Click);
    createOptions();

    setTabOrder(txt_, accept_);
    setTabOrder(accept_, options_[0]);
    for (std::size_t i = 1; i < options_.size(); ++i)
        setTabOrder(options_[i - 1], options_[i]);
    accept_->setFocus();
}

// Caption and font come from the button's stored settings.
Button_XP* frmVersion::createButton(const char* name, int left, int top, int width, int height)
{
    auto* button = new Button_XP(this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(twips(left), twips(top), twips(width), twips(height));
    button->ReadProperties(storedButtonSettings(StoredButton::cmd_Accept));
    return button;
}

// One group: choosing an option clears the others. None is chosen at first.
void frmVersion::createOptions()
{
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (std::size_t i = 0; i < VersionOptions.size(); ++i) {
        const VersionOption& option = VersionOptions[i];
        auto* button = new QRadioButton(QLatin1String(option.caption), this);
        button->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        // This style's round indicator is wider than the classic one: a caption
        // that would be cut off gets the room it needs, inside the window.
        const int left = twips(option.left);
        const int width = std::max(twips(option.width), std::min(button->sizeHint().width(), ClientWidth - left));
        button->setGeometry(left, twips(option.top), width, twips(OptionHeight));
        group->addButton(button);
        if (option.blockPosition) {
            const QString position = QLatin1String(option.blockPosition);
            connect(button, &QRadioButton::toggled, this, [this, position](bool on) {
                if (on)
                    txt_->setText(position);
            });
        }
        options_[i] = button;
    }
}

void frmVersion::cmd_Accept_Click()
{
    if (mainWindow_)
        mainWindow_->show();
    hide();
}

void frmVersion::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QWidget::showEvent(event);
}

void frmVersion::closeEvent(QCloseEvent* event)
{
    event->accept();
    endProgram_();
}
