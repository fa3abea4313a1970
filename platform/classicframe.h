#pragma once

class QGroupBox;

// Draws a group box as a classic Windows frame: a grooved border with the
// caption sitting on its top edge. Qt's own styles put the caption above the
// border, where it collides with controls placed for the classic look.
void setClassicFrameStyle(QGroupBox* frame);
