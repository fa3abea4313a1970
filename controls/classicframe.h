#pragma once

#include <QGroupBox>

class QPaintEvent;

// A group box drawn as a classic Windows frame: a grooved border with the
// caption sitting on its top edge. Qt's own styles put the caption above the
// border, where it collides with controls placed for the classic look.
//
// The frame paints itself rather than through a style sheet: a style sheet
// on the frame would hand every control inside it Qt's style-sheet style,
// under which line edits lose their text with some font engines (wine's GDI
// text). The controls inside keep the application's own style.
class ClassicFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit ClassicFrame(const QString& title, QWidget* parent = nullptr);

    // The groove's top edge lies this far below the frame's top, so that it
    // passes through the middle of the caption's first line.
    static constexpr int GrooveTop = 6;
    // The caption's box starts this far from the frame's left edge and keeps
    // this much room on either side of the text, where the groove is left out.
    static constexpr int CaptionLeft = 6;
    static constexpr int CaptionPadding = 4;

    // The part of the frame the caption covers, in frame coordinates.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
