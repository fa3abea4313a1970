#include "failuretext.h"

#include <QCoreApplication>

// The phrases are the model's own (model/failure.cpp); lupdate reads them
// there, under this context.
QString failureText(const blockfile::Failure& failure)
{
    if (failure.reason == blockfile::Reason::None)
        return {};
    const QString phrase = QCoreApplication::translate("blockfile::reason", blockfile::englishPhrase(failure.reason));
    if (failure.reason != blockfile::Reason::System)
        return phrase;
    // No phrase of ours fits: the number and the system's own words.
    QString text = phrase.arg(failure.systemCode);
#ifdef Q_OS_WIN
    const QString words = QString::fromUtf8(blockfile::systemText(failure.systemCode));
#else
    const QString words = QString::fromLocal8Bit(blockfile::systemText(failure.systemCode));
#endif
    if (!words.isEmpty())
        text += QStringLiteral(": ") + words;
    return text;
}
