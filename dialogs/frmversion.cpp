#include "frmversion.h"

#include "gameversion.h"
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

// Where each of GameVersions' options stands, in twips.
struct OptionPlace {
    int left, top, width;
};

constexpr std::array<OptionPlace, GameVersionCount> OptionPlaces{{
    {120, 120, 735},
    {120, 480, 735},
    {120, 840, 735},
    {120, 1200, 735},
    {1080, 120, 1575},
    {1080, 480, 1575},
    {1080, 840, 1575},
    {1080, 1200, 1575},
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
// An option of a version whose table position is known records it in txt.
void frmVersion::createOptions()
{
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    for (const GameVersion& version : GameVersions) {
        const OptionPlace& place = OptionPlaces.at(std::size_t(version.index));
        auto* button = new QRadioButton(QString::fromUtf8(version.caption.data(), qsizetype(version.caption.size())),
                                        this);
        button->setObjectName(QStringLiteral("Option%1").arg(version.index + 1));
        // This style's round indicator is wider than the classic one: a caption
        // that would be cut off gets the room it needs, inside the window.
        const int left = twips(place.left);
        const int width = std::max(twips(place.width), std::min(button->sizeHint().width(), ClientWidth - left));
        button->setGeometry(left, twips(place.top), width, twips(OptionHeight));
        group_->addButton(button, version.index);
        if (version.knowsTable()) {
            const QString position = QString::number(version.tablePosition);
            connect(button, &QRadioButton::toggled, this, [this, position](bool on) {
                if (on)
                    txt_->setText(position);
            });
        }
        options_.at(std::size_t(version.index)) = button;
    }
}

std::optional<int> frmVersion::chosenVersion() const
{
    const int id = group_->checkedId();
    return id >= 0 ? std::optional<int>(id) : std::nullopt;
}

// As a click on the option would: txt records the version's position.
void frmVersion::chooseVersion(int version)
{
    options_.at(std::size_t(version))->setChecked(true);
}

// An exclusive group keeps one option checked; it lets go only while it is
// not exclusive. txt keeps what it recorded last, as it does when the user
// chooses an option without a position.
void frmVersion::clearChoice()
{
    group_->setExclusive(false);
    for (QRadioButton* option : options_)
        option->setChecked(false);
    group_->setExclusive(true);
}

void frmVersion::cmd_Accept_Click()
{
    if (mainWindow_)
        mainWindow_->show();
    hide();
    emit Accepted(chosenVersion());
}

void frmVersion::closeEvent(QCloseEvent* event)
{
    event->accept();
    endProgram_();
}
