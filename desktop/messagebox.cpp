/*
 * Builds the program's modal boxes in one place. makeBox picks the icon and buttons from the kind.
 * The three public calls show that box with exec, and question compares the answer with Yes.
 */
#include "messagebox.h"

#include <QMessageBox>

// Plain text: the messages carry file paths, and a name such as "<b>x</b>.exe"
// or one holding "&lt;" must show as it is, tabs included.
std::unique_ptr<QMessageBox> QtMessageBox::makeBox(QWidget* parent, const QString& text, Kind kind)
{
    const bool question = kind == Kind::Question;
    const QMessageBox::Icon icon = question                ? QMessageBox::Question
                                   : kind == Kind::Warning ? QMessageBox::Warning
                                                           : QMessageBox::Information;
    // The text is given only after the format is fixed as plain, never in the constructor.
    auto box = std::make_unique<QMessageBox>(icon, MessageTitle, QString(),
                                             question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    if (question) {
        // No is both default and escape, so Enter or Escape alone answers no.
        box->setDefaultButton(QMessageBox::No);
        box->setEscapeButton(QMessageBox::No);
    }
    return box;
}

void QtMessageBox::information(QWidget* parent, const QString& text)
{
    makeBox(parent, text, Kind::Information)->exec();
}

void QtMessageBox::warning(QWidget* parent, const QString& text)
{
    makeBox(parent, text, Kind::Warning)->exec();
}

bool QtMessageBox::question(QWidget* parent, const QString& text)
{
    return makeBox(parent, text, Kind::Question)->exec() == QMessageBox::Yes;
}
