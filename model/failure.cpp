/*
 * Holds the English phrase of every failure reason in a compile-time table indexed by the enum's
 * value, and turns a Failure into English text. englishPhrase looks a reason up by that index, and
 * describe builds on it: for Reason::System only, it puts the system code in place of the %1
 * placeholder and adds the words systemText gives. The static_assert ties the table to the enum,
 * so a Reason added without its row in the matching place stops the build.
 */
#include "failure.h"

#include <array>

// Marks a phrase for the translators: lupdate takes it for QT_TRANSLATE_NOOP
// (see translations/CMakeLists.txt), so the windows translate the very words
// of this table under the context "blockfile::reason". The model itself has
// no Qt: to the compiler the mark is the text alone.
#define FAILURE_PHRASE(context, text) text

namespace blockfile {

namespace {

// A row keeps its reason beside its phrase only so that inEnumOrder can check the row's place;
// lookups go by index alone and never read this field.
struct Phrase {
    Reason reason;
    const char* english;
};

// One row a reason, in the order of the enum; the check below refuses a table
// with a row missing or out of place.
constexpr std::array<Phrase, ReasonCount> Phrases{{
    {Reason::None, ""},
    {Reason::NoSuchFile, FAILURE_PHRASE("blockfile::reason", "no such file")},
    {Reason::NotAFolder, FAILURE_PHRASE("blockfile::reason", "a part of the path is not a folder")},
    {Reason::SymlinkLoop, FAILURE_PHRASE("blockfile::reason", "too many symbolic links")},
    {Reason::NameTooLong, FAILURE_PHRASE("blockfile::reason", "the name is too long")},
    {Reason::InvalidName, FAILURE_PHRASE("blockfile::reason", "not a valid file name")},
    {Reason::NetworkPath, FAILURE_PHRASE("blockfile::reason", "the network path was not found")},
    {Reason::DriveNotReady, FAILURE_PHRASE("blockfile::reason", "the drive is not ready")},
    {Reason::IsAFolder, FAILURE_PHRASE("blockfile::reason", "it is a folder, not a file")},
    {Reason::IsADevice, FAILURE_PHRASE("blockfile::reason", "it is a device, not a file")},
    {Reason::IsASocket, FAILURE_PHRASE("blockfile::reason", "it is a socket, not a file")},
    {Reason::IsAPipe, FAILURE_PHRASE("blockfile::reason", "it is a pipe, not a file")},
    {Reason::NotARegularFile, FAILURE_PHRASE("blockfile::reason", "it is not a regular file")},
    {Reason::TooShort, FAILURE_PHRASE("blockfile::reason", "the file is too short to hold the table")},
    {Reason::PermissionDenied, FAILURE_PHRASE("blockfile::reason", "permission denied")},
    {Reason::ReadOnlyFile, FAILURE_PHRASE("blockfile::reason", "the file is read-only")},
    {Reason::ReadOnlyDisk, FAILURE_PHRASE("blockfile::reason", "the disk is read-only")},
    {Reason::Protected, FAILURE_PHRASE("blockfile::reason", "the file is protected against changes")},
    {Reason::InUse, FAILURE_PHRASE("blockfile::reason", "the file is in use by another program")},
    {Reason::Locked, FAILURE_PHRASE("blockfile::reason", "another program keeps the file locked")},
    {Reason::DiskFull, FAILURE_PHRASE("blockfile::reason", "the disk is full")},
    {Reason::TooManyOpenFiles, FAILURE_PHRASE("blockfile::reason", "too many files are open")},
    {Reason::OutOfMemory, FAILURE_PHRASE("blockfile::reason", "not enough memory")},
    {Reason::InputOutput, FAILURE_PHRASE("blockfile::reason", "the disk could not be read or written")},
    {Reason::NetworkFailure, FAILURE_PHRASE("blockfile::reason", "the network connection failed")},
    {Reason::NotWritten, FAILURE_PHRASE("blockfile::reason", "the file could not be written")},
    {Reason::NotLoaded, FAILURE_PHRASE("blockfile::reason", "no executable has been loaded")},
    {Reason::NoFileName, FAILURE_PHRASE("blockfile::reason", "no file name was given")},
    {Reason::Replaced, FAILURE_PHRASE("blockfile::reason", "another file has taken its place")},
    {Reason::OtherVersion,
     FAILURE_PHRASE("blockfile::reason", "it now holds the table of another version of the game")},
    {Reason::NotAnExecutable, FAILURE_PHRASE("blockfile::reason", "not a Windows executable")},
    {Reason::HeaderCutShort, FAILURE_PHRASE("blockfile::reason", "the Windows executable's header is cut short")},
    {Reason::TableOutsideSections,
     FAILURE_PHRASE("blockfile::reason", "the table's place lies outside the program's sections")},
    {Reason::Library, FAILURE_PHRASE("blockfile::reason", "it is a library (DLL), not a program")},
    {Reason::NotAProgramImage,
     FAILURE_PHRASE("blockfile::reason", "the Windows executable is not marked as a program that can run")},
    {Reason::BadOptionalHeader,
     FAILURE_PHRASE("blockfile::reason", "the Windows executable's optional header is not valid")},
    {Reason::ExecutableCutShort, FAILURE_PHRASE("blockfile::reason", "the Windows executable is cut short")},
    {Reason::TableInDiscardableSection,
     FAILURE_PHRASE("blockfile::reason", "the table's place lies in a section the program discards")},
    {Reason::System, FAILURE_PHRASE("blockfile::reason", "system error %1")},
}};

constexpr bool inEnumOrder()
{
    for (int i = 0; i < ReasonCount; ++i) {
        const Phrase& row = Phrases[std::size_t(i)];
        // With a row dropped, every later row sits one index early and the last array element is
        // value-initialized to Reason::None with a null phrase, so either the reason compare or
        // the null check fails. Every row but None's must also have a non-empty phrase.
        if (row.reason != static_cast<Reason>(i) || row.english == nullptr || (i != 0 && row.english[0] == '\0'))
            return false;
    }
    return true;
}
// Evaluated at compile time, so a table out of step with the enum is caught by the build and never
// reaches a running program.
static_assert(inEnumOrder(), "every reason needs its row in Phrases, in the order of the enum");

} // namespace

const char* englishPhrase(Reason reason)
{
    const auto i = static_cast<std::size_t>(reason);
    // A value outside the enum, such as one cast from an int of ReasonCount or more, gets the
    // empty phrase instead of a read past the table's end.
    return i < Phrases.size() ? Phrases[i].english : "";
}

std::string describe(const Failure& failure)
{
    const std::string phrase = englishPhrase(failure.reason);
    // Only System's phrase has a placeholder, so every other reason is described by its phrase
    // alone, and any systemCode it carries is not shown.
    if (failure.reason != Reason::System)
        return phrase;
    // With code 5, the text before "%1" is "system error " and this gives "system error 5". Should
    // the phrase lack "%1", find returns npos and substr keeps the whole phrase, with the number
    // added after it.
    std::string text = phrase.substr(0, phrase.find("%1")) + std::to_string(failure.systemCode);
    const std::string words = systemText(failure.systemCode);
    // When systemText returns no words, the text ends at the number, with no trailing colon.
    if (!words.empty())
        text += ": " + words;
    return text;
}

} // namespace blockfile
