/*
 * Shows modal message boxes under the shared MessageTitle; question returns true only for Yes, and
 * Escape or Enter by default answer No.
 */
#include "messagebox.h"

#include <QMessageBox>

void QtMessageBox::information(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, MessageTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtMessageBox::question(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, MessageTitle, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
