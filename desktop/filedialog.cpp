#include "filedialog.h"

#include <QFileDialog>

QString QtFileDialog::openFile(QWidget* parent, const QString& title, const QString& folder, const QStringList& filters)
{
    return QFileDialog::getOpenFileName(parent, title, folder, filters.join(QStringLiteral(";;")));
}
