// Renders every button style in every state, with and without a picture and
// at each picture position, into one PNG contact sheet:
//   button_gallery [output.png]
// Run it headless with QT_QPA_PLATFORM=offscreen.

#include "button_xp.h"

#include <QApplication>
#include <QPainter>
#include <QPolygon>

#include <array>
#include <memory>

namespace {

// Each cell leaves 12 pixels across and 10 down around its button, and each button is drawn at
// (+6, +5) inside its cell so the margins are equal.
constexpr int ButtonW = 104;
constexpr int ButtonH = 58;
constexpr int CellW = ButtonW + 12;
constexpr int CellH = ButtonH + 10;
constexpr int LabelW = 150;
constexpr int HeaderH = 24;

struct StateColumn {
    const char* name;
    bool focus, pressed, hovering, enabled;
};
// The pressed column also sets hovering; the disabled column has no interaction at all.
constexpr std::array<StateColumn, 5> States{{{"rest", false, false, false, true},
                                             {"hover", false, false, true, true},
                                             {"pressed", false, true, true, true},
                                             {"focus", true, false, false, true},
                                             {"disabled", false, false, false, false}}};

struct StyleRow {
    int style;
    const char* name;
};
// Each row passes its number to setButtonStyle unchanged.
constexpr std::array<StyleRow, 6> Styles{
    {{0, "0 raised"}, {1, "1 flat"}, {2, "2 highlight"}, {3, "3 rounded"}, {4, "4 plain"}, {7, "7 (as flat)"}}};

// -1: no picture; else the PicturePosition.
constexpr std::array<int, 5> Pictures{-1, 1, 0, 2, 3};
const char* pictureName(int position)
{
    switch (position) {
    case 0: return "picture above";
    case 1: return "picture left";
    case 2: return "picture right";
    case 3: return "picture below";
    default: return "no picture";
    }
}

// Our own 24 x 24 picture: a blue tile with a white tick on black, which is
// the default mask colour and so drawn transparent. No antialiasing, so no
// dark fringe is left around the tile.
PictureRef tickPicture()
{
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 110, 200));
    p.drawRoundedRect(QRect(1, 1, 22, 22), 4, 4);
    p.setBrush(QColor(90, 160, 235));
    p.drawRect(QRect(3, 3, 18, 6));
    p.setPen(QPen(Qt::white, 3));
    p.drawPolyline(QPolygon({QPoint(6, 12), QPoint(10, 17), QPoint(18, 7)}));
    p.end();
    // One shared picture object is used by every rendered button.
    return std::make_shared<const StdPicture>(StdPicture::bitmap(image));
}

QImage renderButton(const StyleRow& style, const StateColumn& state, int picturePosition, const PictureRef& picture)
{
    // A new button for each cell, so no state carries over from one cell to the next.
    Button_XP button;
    button.InitProperties();
    FontAttributes font;
    font.Charset = 238;
    button.Font()->setAttributes(font);
    button.resize(ButtonW, ButtonH);
    button.setButtonStyle(style.style);
    button.setCaption(QStringLiteral("Save"));
    // Rows without a picture leave every picture property at its initial value.
    if (picturePosition >= 0) {
        button.setPictureWidth(24);
        button.setPictureHeight(24);
        button.setPicture(picture);
        button.setPicturePosition(picturePosition);
    }
    button.setEnabled(state.enabled);
    button.setInteractionState(state.focus, state.pressed, state.hovering);

    // Show the face through the window shape, over the window colour.
    QImage shown(ButtonW, ButtonH, QImage::Format_RGB32);
    // The window colour shows wherever the clip region removes face pixels, as it would on screen.
    shown.fill(button.palette().color(QPalette::Window));
    QPainter p(&shown);
    // Only the rounded style builds a region; the other styles leave it empty and the whole face
    // is drawn.
    if (!button.buttonRegion().isEmpty())
        p.setClipRegion(button.buttonRegion());
    p.drawImage(0, 0, button.faceImage());
    return shown;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("button-gallery.png");
    const PictureRef picture = tickPicture();

    // 6 styles x 5 picture rows = 30 rows, so the sheet is 150 + 5 x 116 = 730 by 24 + 30 x 68 =
    // 2064 pixels.
    const int rows = int(Styles.size() * Pictures.size());
    QImage sheet(LabelW + int(States.size()) * CellW, HeaderH + rows * CellH, QImage::Format_RGB32);
    sheet.fill(QApplication::palette().color(QPalette::Window));
    QPainter p(&sheet);
    QFont labelFont = QApplication::font();
    labelFont.setPixelSize(11);
    p.setFont(labelFont);
    p.setPen(Qt::black);
    for (int c = 0; c < int(States.size()); ++c)
        p.drawText(QRect(LabelW + c * CellW, 0, CellW, HeaderH), Qt::AlignCenter, QString::fromLatin1(States[c].name));

    int row = 0;
    for (const StyleRow& style : Styles) {
        for (int position : Pictures) {
            const int top = HeaderH + row * CellH;
            // Pictures.front() is -1, so a rule is drawn above the first row of each style group.
            if (position == Pictures.front())
                p.drawLine(0, top, sheet.width(), top);
            const QString label = QStringLiteral("style %1\n%2")
                                      .arg(QString::fromLatin1(style.name), QString::fromLatin1(pictureName(position)));
            p.drawText(QRect(6, top, LabelW - 6, CellH), Qt::AlignVCenter | Qt::AlignLeft, label);
            for (int c = 0; c < int(States.size()); ++c)
                p.drawImage(LabelW + c * CellW + 6, top + 5, renderButton(style, States[c], position, picture));
            ++row;
        }
    }
    p.end();
    // The exit code is 0 when the PNG is saved and 1 otherwise.
    return sheet.save(output) ? 0 : 1;
}
