/*
 * Builds the credits window at fixed twips positions: the logo picture, the version label, a frame
 * with two credit lines and a read-only history. It then sets the window's flags and size. An
 * event filter on the logo opens readMakersAddress() on a left click. The window enables the main
 * window again both when it is closed and when it is destroyed directly. mainWindow_ is a
 * QPointer, so a main window that is already gone is skipped.
 */
#include "frmcredits.h"

#include "artpaths.h"
#include "classicframe.h"
#include "fonts.h"
#include "linkopener.h"
#include "picturebox.h"
#include "twips.h"
#include "usersettings.h"
#include "windowenabling.h"
#include "windowplacement.h"

#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QUrl>

namespace {

// Typos and trailing spaces are part of the history as it has always been shown.
const QStringList VersionHistory{
    QStringLiteral("Readmy:"),
    QStringLiteral("Version 1.0.4"),
    QStringLiteral("Working Exe 1.3 Non DVD"),
    QString(),
    QStringLiteral("Version 1.0.3"),
    QStringLiteral("Working Exe 1.2 Non DVD"),
    QString(),
    QStringLiteral("Version 1.0.3"),
    QStringLiteral("Working with New DLC Exe [1.0.2]"),
    QString(),
    QStringLiteral("Version 1.0.2a:"),
    QStringLiteral("Repair Libertadores"),
    QString(),
    QStringLiteral("Version 1.0.2:"),
    QStringLiteral("Add New Strukure"),
    QStringLiteral("Add Load New Exe (Menu-Load "),
    QStringLiteral("New Exe)"),
    QStringLiteral("Bigger picture of maps"),
    QStringLiteral("Add Index Ligue (listbox)(click = "),
    QStringLiteral("Demonstration Data)"),
    QStringLiteral("and little alterations in the code "),
    QString(),
    QStringLiteral("Version 1.0.1:"),
    QStringLiteral("Repair Bug"),
    QStringLiteral("Add Option Load Image Maps"),
    QStringLiteral("Unclock Option Libertadores"),
    QStringLiteral("Auto Localization Save"),
    QString(),
    QStringLiteral("Version 1.0.0:"),
    QStringLiteral("- First release"),
    QString(),
    QString(),
    QStringLiteral("Thanks to all Torvane testers!"),
};

QFont labelFont()
{
    return classicFont(QStringLiteral("MS Sans Serif"), 8.25, true);
}

// A label that takes the size of its text, placed with its top-left corner
// where the layout puts it.
QLabel* makeAutoSizedLabel(QWidget* parent, const QString& name, const QString& text, QPoint topLeftTwips)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(labelFont());
    // The font is set before adjustSize, because a size taken earlier would fit the old font; move
    // then places only the corner.
    label->adjustSize();
    label->move(twips(topLeftTwips.x()), twips(topLeftTwips.y()));
    return label;
}

} // namespace

frmCredits::frmCredits(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("frmCredits"));
    setFont(classicFont(QStringLiteral("MS Sans Serif"), 8.25));
    // Widgets made later lie above those made earlier, so this order is also their stacking order.
    createPicture();
    createLabels();
    createHistory();
    setUpWindow();
}

// A credits window that goes away without a close event must not leave the
// main window locked.
frmCredits::~frmCredits()
{
    // After closeEvent has already enabled the main window, this call only repeats the same
    // request.
    enableMainWindow();
}

void frmCredits::createPicture()
{
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(0, 120, 2775, 2655));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // null, and so empty, if the resource is missing
    Picture1->setPicture(QPixmap(ArtPaths::logo()), ArtPaths::logo());
    Picture1->setCursor(Qt::PointingHandCursor);
    // The window sees the picture's mouse events first, in eventFilter, and that is how the click
    // reaches openMakersSite.
    Picture1->installEventFilter(this);
}

void frmCredits::createLabels()
{
    Label1 = makeAutoSizedLabel(this, QStringLiteral("Label1"),
                                tr("Torvane version %1").arg(QStringLiteral(TORVANE_VERSION)), {2880, 120});

    Frame1 = new ClassicFrame(tr("Credits"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(2760, 1920, 3135, 855));

    // These two labels are children of Frame1, so their twips positions count from the frame's
    // corner, not from the window's.
    Label17 = makeAutoSizedLabel(Frame1, QStringLiteral("Label17"), tr("Thanks to testers and artists"), {120, 600});
    Label16 = makeAutoSizedLabel(Frame1, QStringLiteral("Label16"), tr("Made by the Torvane team"), {120, 240});
}

void frmCredits::createHistory()
{
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(2880, 360, 2895, 1455));
    Text1->setReadOnly(true);
    // The vertical bar shows even when the history fits, and wrapping to the widget's width means
    // no line needs a horizontal bar.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Every line ends with a line break, the last one too, as the history was kept.
    Text1->setPlainText(VersionHistory.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void frmCredits::setUpWindow()
{
    setWindowTitle(tr("Credits"));
    // setWindowFlags replaces every flag given to the constructor, so Qt::Window is repeated here.
    // The custom hints name only the title, system menu and close box, which leaves out minimize
    // and maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // A missing icon file leaves the window's icon unset rather than loading an empty one.
    if (QFile::exists(ArtPaths::icon()))
        setWindowIcon(QIcon(ArtPaths::icon()));
    setCursor(Qt::ArrowCursor);
    // The accepted close in closeEvent then deletes the window, and that runs the destructor.
    setAttribute(Qt::WA_DeleteOnClose);
    // Only the main window decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The height matches the layout: the picture and the frame both end at 120 + 2655 = 1920 + 855
    // = 2775 twips.
    setFixedSize(twips(5940), twips(2850));
    centreOnFirstShow(this);
}

void frmCredits::closeEvent(QCloseEvent* event)
{
    enableMainWindow();
    event->accept();
}

void frmCredits::enableMainWindow()
{
    // The pointer is null both when the main window has been deleted and when none was given; then
    // nothing is enabled.
    if (mainWindow_)
        setWindowEnabled(mainWindow_, true);
}

bool frmCredits::eventFilter(QObject* watched, QEvent* event)
{
    // A click is a left-button release over the picture, like a push button's.
    if (watched == Picture1 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The position is in the picture's coordinates. A press dragged off the picture and
        // released outside falls outside rect(), so no site opens.
        if (mouse->button() == Qt::LeftButton && Picture1->rect().contains(mouse->position().toPoint()))
            openMakersSite();
    }
    // The event is never eaten, so the picture still receives its release.
    return QWidget::eventFilter(watched, event);
}

void frmCredits::openMakersSite()
{
    // fromUserInput also accepts a setting without a scheme, and a bare host name gets an http
    // scheme.
    LinkOpener::instance().openWithShell(QUrl::fromUserInput(readMakersAddress()));
}
