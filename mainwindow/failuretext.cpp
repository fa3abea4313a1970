/*
 * Gives the user the reason a file could not be opened or saved, in the user's language.
 * failureSourceText looks a reason up in a fixed table of English phrases, each marked for
 * translation under the "blockfile::reason" context. failureText translates the phrase it finds
 * and returns empty text for Reason::None. For any other reason without a phrase, it builds
 * "system error N" and adds the system's own description when there is one.
 */
#include "failuretext.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace {

using blockfile::Reason;

// The same phrases as the model's English table; a test holds the two together.
constexpr std::array<std::pair<Reason, const char*>, blockfile::ReasonCount - 2> Phrases{{
    {Reason::NoSuchFile, QT_TRANSLATE_NOOP("blockfile::reason", "no such file")},
    {Reason::NotAFolder, QT_TRANSLATE_NOOP("blockfile::reason", "a part of the path is not a folder")},
    {Reason::SymlinkLoop, QT_TRANSLATE_NOOP("blockfile::reason", "too many symbolic links")},
    {Reason::NameTooLong, QT_TRANSLATE_NOOP("blockfile::reason", "the name is too long")},
    {Reason::InvalidName, QT_TRANSLATE_NOOP("blockfile::reason", "not a valid file name")},
    {Reason::NetworkPath, QT_TRANSLATE_NOOP("blockfile::reason", "the network path was not found")},
    {Reason::DriveNotReady, QT_TRANSLATE_NOOP("blockfile::reason", "the drive is not ready")},
    {Reason::IsAFolder, QT_TRANSLATE_NOOP("blockfile::reason", "it is a folder, not a file")},
    {Reason::IsADevice, QT_TRANSLATE_NOOP("blockfile::reason", "it is a device, not a file")},
    {Reason::IsASocket, QT_TRANSLATE_NOOP("blockfile::reason", "it is a socket, not a file")},
    {Reason::IsAPipe, QT_TRANSLATE_NOOP("blockfile::reason", "it is a pipe, not a file")},
    {Reason::NotARegularFile, QT_TRANSLATE_NOOP("blockfile::reason", "it is not a regular file")},
    {Reason::TooShort, QT_TRANSLATE_NOOP("blockfile::reason", "the file is too short to hold the table")},
    {Reason::PermissionDenied, QT_TRANSLATE_NOOP("blockfile::reason", "permission denied")},
    {Reason::ReadOnlyFile, QT_TRANSLATE_NOOP("blockfile::reason", "the file is read-only")},
    {Reason::ReadOnlyDisk, QT_TRANSLATE_NOOP("blockfile::reason", "the disk is read-only")},
    {Reason::Protected, QT_TRANSLATE_NOOP("blockfile::reason", "the file is protected against changes")},
    {Reason::InUse, QT_TRANSLATE_NOOP("blockfile::reason", "the file is in use by another program")},
    {Reason::Locked, QT_TRANSLATE_NOOP("blockfile::reason", "another program keeps the file locked")},
    {Reason::DiskFull, QT_TRANSLATE_NOOP("blockfile::reason", "the disk is full")},
    {Reason::TooManyOpenFiles, QT_TRANSLATE_NOOP("blockfile::reason", "too many files are open")},
    {Reason::OutOfMemory, QT_TRANSLATE_NOOP("blockfile::reason", "not enough memory")},
    {Reason::InputOutput, QT_TRANSLATE_NOOP("blockfile::reason", "the disk could not be read or written")},
    {Reason::NetworkFailure, QT_TRANSLATE_NOOP("blockfile::reason", "the network connection failed")},
    {Reason::NotWritten, QT_TRANSLATE_NOOP("blockfile::reason", "the file could not be written")},
    {Reason::NotLoaded, QT_TRANSLATE_NOOP("blockfile::reason", "no executable has been loaded")},
    {Reason::NoFileName, QT_TRANSLATE_NOOP("blockfile::reason", "no file name was given")},
    {Reason::Replaced, QT_TRANSLATE_NOOP("blockfile::reason", "another file has taken its place")},
    {Reason::OtherVersion,
     QT_TRANSLATE_NOOP("blockfile::reason", "it now holds the table of another version of the game")},
    {Reason::NotAnExecutable, QT_TRANSLATE_NOOP("blockfile::reason", "not a Windows executable")},
    {Reason::HeaderCutShort, QT_TRANSLATE_NOOP("blockfile::reason", "the Windows executable's header is cut short")},
    {Reason::TableOutsideSections,
     QT_TRANSLATE_NOOP("blockfile::reason", "the table's place lies outside the program's sections")},
    {Reason::Library, QT_TRANSLATE_NOOP("blockfile::reason", "it is a library (DLL), not a program")},
    {Reason::NotAProgramImage,
     QT_TRANSLATE_NOOP("blockfile::reason", "the Windows executable is not marked as a program that can run")},
    {Reason::BadOptionalHeader,
     QT_TRANSLATE_NOOP("blockfile::reason", "the Windows executable's optional header is not valid")},
    {Reason::ExecutableCutShort, QT_TRANSLATE_NOOP("blockfile::reason", "the Windows executable is cut short")},
    {Reason::TableInDiscardableSection,
     QT_TRANSLATE_NOOP("blockfile::reason", "the table's place lies in a section the program discards")},
}};

} // namespace

// Returns the untranslated English phrase, so that a caller can pass it to
// QCoreApplication::translate under the same context. It returns null when the table holds no
// entry for the reason.
const char* failureSourceText(blockfile::Reason reason)
{
    // A linear scan in table order that returns the first entry whose reason matches.
    for (const auto& [known, phrase] : Phrases)
        if (known == reason)
            return phrase;
    return nullptr;
}

// Turns a failure into display text. It uses the phrase table first, then empty text for None, and
// otherwise a system error line.
QString failureText(const blockfile::Failure& failure)
{
    // The context must be the one QT_TRANSLATE_NOOP marked the phrase with. With any other context
    // the translator finds nothing and the English phrase comes back unchanged.
    if (const char* phrase = failureSourceText(failure.reason))
        return QCoreApplication::translate("blockfile::reason", phrase);
    // None is checked only after the lookup fails, so a failure that holds no reason yields empty
    // text rather than "system error 0".
    if (failure.reason == Reason::None)
        return {};
    // No phrase of ours fits: the number and the system's own words.
    QString text = QCoreApplication::translate("blockfile::reason", "system error %1").arg(failure.systemCode);
#ifdef Q_OS_WIN
    // On Windows the system's description is read as UTF-8; on other systems it is read in the
    // local 8-bit encoding.
    const QString words = QString::fromUtf8(blockfile::systemText(failure.systemCode));
#else
    const QString words = QString::fromLocal8Bit(blockfile::systemText(failure.systemCode));
#endif
    // Without a description the text stays bare. For example, code 13 with no words gives "system
    // error 13", and code 13 with words w gives "system error 13: w", as the English format reads
    // before translation.
    if (!words.isEmpty())
        text += QStringLiteral(": ") + words;
    return text;
}
