#include "frmmain.h"

#include "artpaths.h"
#include "button_xp.h"
#include "classicframe.h"
#include "droppicture.h"
#include "endprogram.h"
#include "filedialog.h"
#include "fonts.h"
#include "frmversion.h"
#include "leagueslot.h"
#include "messagebox.h"
#include "panelbevel.h"
#include "picturebox.h"
#include "pixelfile.h"
#include "shownname.h"
#include "spinbutton.h"
#include "storedbuttons.h"
#include "tabstopdelegate.h"
#include "twips.h"
#include "usersettings.h"
#include "windowplacement.h"

#include <QCloseEvent>
#include <QMimeData>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void setWhiteBackground(QWidget* widget)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, Qt::white);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

// A label on the white panel, sized to its text only when `sized`: a label
// that takes a font of its own is sized once it has it. Until then it has no
// size at all, so that showing the window does not measure it either.
QLabel* panelLabel(QWidget* parent, const QString& name, const QString& text, bool sized = true)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TranslucentBackground);
    if (sized)
        label->adjustSize();
    else
        label->resize(0, 0);
    return label;
}

// The white client area with its bevelled panel, drawn rather than decoded.
class BackgroundPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        drawBevelledPanel(painter, rect());
    }
};

// The labels of slots 11 to 19 skip the names that the legend and the edit
// caption took.
constexpr std::array<int, SlotCount> LabelNumbers{1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                  11, 12, 13, 14, 17, 19, 20, 21, 22, 23};

} // namespace

frmMain::frmMain(frmMainSeams seams)
    : pictures_(std::move(seams.programFolder)), messages_(seams.messages), fileDialogs_(seams.fileDialogs),
      endProgram_(endProgramOr(std::move(seams.endProgram))), openRetry_(this, seams.lockPatience),
      saveRetry_(this, seams.lockPatience)
{
    if (!messages_) {
        ownMessages_ = std::make_unique<QtMessageBox>();
        messages_ = ownMessages_.get();
    }
    if (!fileDialogs_) {
        ownFileDialogs_ = std::make_unique<QtFileDialog>();
        fileDialogs_ = ownFileDialogs_.get();
    }

    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Torvane v " TORVANE_VERSION));
    // The start-up pictures are stored as pixels: nothing to decode. The
    // icon goes to the window system once the window is on its way to the
    // screen, not ahead of it, in the one size the screen's scale needs:
    // every pixel of it is copied on the way.
    QTimer::singleShot(0, this, [this] {
        setWindowIcon(QIcon(QPixmap::fromImage(loadPixelFile(ArtPaths::windowIconPixels(devicePixelRatioF())))));
    });
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(classicFont(QStringLiteral("MS Sans Serif"), 8));

    auto* client = new BackgroundPanel(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    createMenus();
    createControls(client);
    createSlotRows(client);
    createVersionLabel(client);
    followTable();
    setFocusOrder();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // A file dropped anywhere on the window loads, not only on the drop target.
    setAcceptDrops(true);
    centreOnFirstShow(this);

    Form_Load();
}

frmMain::~frmMain()
{
    delete credits_;
}

void frmMain::createMenus()
{
    QMenu* menu = menuBar()->addMenu(tr("Menu"));
    menu->setObjectName(QStringLiteral("Menu"));
    const auto item = [this](QMenu* parent, const char* name, const QString& caption, void (frmMain::*handler)()) {
        QAction* action = parent->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
    };
    item(menu, "cmdOpenExe", tr("Open Exe..."), &frmMain::cmdOpenExe_Click);
    menu->actions().constLast()->setShortcut(QKeySequence::Open);
    item(menu, "cmd_LoadNewExe", tr("Load New Exe?"), &frmMain::cmd_LoadNewExe_Click);
    menu->addSeparator()->setObjectName(QStringLiteral("cap"));
    item(menu, "Cmd_Zapisz", tr("Save"), &frmMain::Save);
    menu->addSeparator()->setObjectName(QStringLiteral("Sap1"));
    item(menu, "cmdEnd", tr("End"), &frmMain::cmdEnd_Click);

    QMenu* about = menuBar()->addMenu(tr("About"));
    about->setObjectName(QStringLiteral("About"));
    item(about, "cmdCredits", tr("Credits"), &frmMain::cmdCredits_Click);

    // F10 opens the first menu, as on most desktops; Alt does what the style
    // makes it do (on Windows it moves into the menu bar).
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, &frmMain::openMenuFromKeyboard);
}

void frmMain::openMenuFromKeyboard()
{
    const QList<QAction*> menus = menuBar()->actions();
    if (!menus.isEmpty())
        menuBar()->setActiveAction(menus.front());
}

void frmMain::createControls(QWidget* client)
{
    list1_ = new SlotList(client);
    list1_->setTable(&table_);
    list1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setAccessibleName(tr("Slots"));
    list1_->setGeometry(twipsRect(120, 120, 2655, 3960));
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);
    list1_->setItemDelegate(new TabStopDelegate(list1_));
    // The delegate's columns fit the rows into the list; a font much wider
    // than the window's would get a scroll bar rather than cut values off.
    list1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* frame2 = new ClassicFrame(tr("MAP TEXTURE"), client);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(twipsRect(8040, 240, 1935, 3015));
    setWhiteBackground(frame2);
    legend_ = createLegend(frame2);

    auto* frame1 = new ClassicFrame(tr("Save"), client);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(twipsRect(120, 4200, 6255, 1095));
    setWhiteBackground(frame1);
    lokalizacja_ = new QLineEdit(frame1);
    lokalizacja_->setObjectName(QStringLiteral("Lokalizacja"));
    lokalizacja_->setGeometry(twipsRect(120, 240, 6015, 255));
    lokalizacja_->setEnabled(false);
    lokalizacja_->setAccessibleName(tr("Executable"));
    // Drops on it go to the window; a disabled box would swallow them.
    lokalizacja_->setAcceptDrops(false);
    zapisz_ = createStoredButton(frame1, StoredButton::Zapisz, "Zapisz", twipsRect(2280, 600, 1575, 375));
    // Save runs from the event loop once the click is over: the button may
    // click from inside a pointer event (its hover entry handles the waiting
    // input first), and Save's modal message box must not run its own loop
    // in there.
    connect(zapisz_, &Button_XP::Click, this, &frmMain::Save, Qt::QueuedConnection);

    cmdOrginal_ = createStoredButton(client, StoredButton::Cmd_Orginal, "Cmd_Orginal",
                                     twipsRect(5640, 3600, 1695, 375));
    connect(cmdOrginal_, &Button_XP::Click, this, &frmMain::Cmd_Orginal_Click);

    label18_ = panelLabel(client, QStringLiteral("Label18"), QStringLiteral("..."), false);
    QFont captionFont = classicFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    captionFont.setUnderline(true);
    label18_->setFont(captionFont);
    QPalette red = label18_->palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0, 0));
    label18_->setPalette(red);
    label18_->move(twips(10080), twips(5280));

    image1_ = new PictureBox(client);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(twipsRect(10080, 120, PreviewWidthTwips, PreviewHeightTwips));
    image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    picture1_ = new DropPicture(client);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(twipsRect(0, 0, 14895, 5775));
    setWhiteBackground(picture1_);
    picture1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture1_->setSparsePicture(ArtPaths::splashPixels());
    picture1_->setStartLayout(ArtPaths::startScreenLayout());
    picture1_->setStartWords(true);
    picture1_->setFocusPolicy(Qt::TabFocus);
    picture1_->setAccessibleName(tr("Drop the game executable here"));
    connect(picture1_, &DropPicture::dropped, this, &frmMain::Picture1_Drop);
}

// Eleven lines "0 = Europe" to "10 = World ", as the classic label kept them:
// CR LF between lines and a space after the last.
QLabel* frmMain::createLegend(QGroupBox* frame)
{
    QStringList lines;
    for (const MapTexture& texture : MapTextures)
        lines.append(QString::number(texture.index) + QStringLiteral(" = ") + fromView(texture.regionLabel));
    auto* legend = panelLabel(frame, QStringLiteral("Label15"), lines.join(QStringLiteral("\r\n")) + u' ', false);
    legend->setFont(classicFont(QStringLiteral("Arial"), 9.75, true));
    QPalette darkRed = legend->palette();
    darkRed.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    legend->setPalette(darkRed);
    legend->move(twips(120), twips(240));
    return legend;
}

void frmMain::createSlotRows(QWidget* client)
{
    for (const LeagueSlot& slot : LeagueSlots) {
        const int i = slot.index;
        const bool left = i <= 10;
        const int top = 120 + 360 * (left ? i : i - 11);

        const QString caption = fromView(slot.label);
        QLabel* label = panelLabel(client, QStringLiteral("Label%1").arg(LabelNumbers.at(std::size_t(i))), caption);
        label->move(twips(i == 16 ? 5310 : left ? 3000 : 5280), twips(top));
        if (i == 16)
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

        auto* field = new QLineEdit(client);
        field->setObjectName(QStringLiteral("txt%1").arg(i));
        field->setGeometry(twipsRect(left ? 4080 : 6840, top, 735, 195));
        field->setAlignment(Qt::AlignCenter);
        field->setReadOnly(true);
        field->setTextMargins(0, 0, 0, 0);
        field->setAccessibleName(caption);
        field->setAcceptDrops(false);
        field->installEventFilter(this);
        txt_.at(std::size_t(i)) = field;

        auto* spin = new SpinButton(client);
        spin->setObjectName(QStringLiteral("UpDown%1").arg(i));
        spin->move(twips(left ? 4920 : 7680), twips(top));
        spin->setRange(0, TextureCount - 1);
        spin->setStep(1);
        spin->setAccessibleName(caption);
        connect(spin, &SpinButton::Change, this, [this, i] { UpDown_Change(i); });
        upDown_.at(std::size_t(i)) = spin;
    }
}

// List1; spins 13 to 0; fields 13 to 0; Cmd_Orginal; field then spin 14;
// fields 15 to 19; spins 15 to 19; Picture1; Zapisz.
void frmMain::setFocusOrder()
{
    QList<QWidget*> order{list1_};
    for (int i = 13; i >= 0; --i)
        order.append(UpDown(i));
    for (int i = 13; i >= 0; --i)
        order.append(txt(i));
    order << cmdOrginal_ << txt(14) << UpDown(14);
    for (int i = 15; i < SlotCount; ++i)
        order.append(txt(i));
    for (int i = 15; i < SlotCount; ++i)
        order.append(UpDown(i));
    order << picture1_ << zapisz_;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    for (QWidget* widget : order) {
        if (widget != picture1_)
            editorFocus_.insert(widget, widget->focusPolicy());
    }
}

void frmMain::Form_Load()
{
    storedLokalizacja_ = readLokalizacja();
    lokalizacja_->setText(shownName(storedLokalizacja_));
    // Texture 0's preview lies under the drop target until a file uncovers
    // the editor: it is read then, not ahead of the first frame.
    pendingPreview_ = 0;
    image1_->setAccessibleName(previewName(0));
    setCovered(true);
}

// While the drop target covers the editor, nothing under it takes the focus,
// so the keyboard cannot change values that are not shown.
void frmMain::setCovered(bool covered)
{
    if (!covered) {
        // The legend and the edit caption are the only texts in their bold
        // face: they take the size of it here, so that a start screen that
        // is never left does not load the face.
        legend_->adjustSize();
        label18_->adjustSize();
        if (pendingPreview_)
            showPreview(*pendingPreview_);
    }
    picture1_->setVisible(covered);
    if (covered)
        picture1_->raise();
    for (auto it = editorFocus_.cbegin(); it != editorFocus_.cend(); ++it)
        it.key()->setFocusPolicy(covered ? Qt::NoFocus : it.value());
    QWidget* focused = focusWidget();
    if (covered && focused && editorFocus_.contains(focused))
        focused->clearFocus();
    // The keyboard starts where the eye does: on the drop target, or on the
    // list that heads the editor's focus order.
    (covered ? static_cast<QWidget*>(picture1_) : list1_)->setFocus();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    endProgram_();
}
