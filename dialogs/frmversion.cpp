#include "frmversion.h"

#include "fonts.h"
#include "button_xp.h"
#include "endprogram.h"
#include "storedbuttons.h"
#include "twips.h"
#include "windowplacement.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLineEdit>
#include <QRadioButton>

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
    : QWidget(nullptr), mainWindow_(mainWindow), endProgram_(endProgramOr(std::move(endProgram)))
{
    setObjectName(QStringLiteral("frmVersion"));
    setWindowTitle(tr("Change Version Exe..."));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(classicFont(QStringLiteral("Arial"), 9.75));

    txt_ = new QLineEdit(this);
    txt_->setObjectName(QStringLiteral("txt"));
    txt_->setGeometry(twipsRect(120, 1680, 1095, 330));
    txt_->setAlignment(Qt::AlignCenter);
    txt_->setVisible(false);

    accept_ = createStoredButton(this, StoredButton::cmd_Accept, "cmd_Accept", twipsRect(120, 1680, 2655, 375));
    connect(accept_, &Button_XP::Click, this, &frmVersion::cmd_Accept_Click);
    createOptions();

    setTabOrder(txt_, accept_);
    setTabOrder(accept_, options_[0]);
    for (std::size_t i = 1; i < options_.size(); ++i)
        setTabOrder(options_[i - 1], options_[i]);
    accept_->setFocus();
    centreOnFirstShow(this);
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

void frmVersion::closeEvent(QCloseEvent* event)
{
    event->accept();
    endProgram_();
}
