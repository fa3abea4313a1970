#pragma once

#include <string>

// Why a file operation failed: a reason from a fixed list, plus the system's
// own error code where the system gave one. The model's table (failure.cpp)
// holds each reason's English phrase, the only place a phrase is written; the
// windows translate those same phrases.
namespace blockfile {

enum class Reason {
    None,
    // Finding the file.
    NoSuchFile,
    NotAFolder,
    SymlinkLoop,
    NameTooLong,
    InvalidName,
    NetworkPath,
    DriveNotReady,
    // What stands at the path.
    IsAFolder,
    IsADevice,
    IsASocket,
    IsAPipe,
    NotARegularFile,
    TooShort,
    // Access.
    PermissionDenied,
    ReadOnlyFile,
    ReadOnlyDisk,
    Protected,
    InUse,
    Locked,
    // Reading and writing.
    DiskFull,
    TooManyOpenFiles,
    OutOfMemory,
    InputOutput,
    NetworkFailure,
    NotWritten,
    // What the slot record itself refuses.
    NotLoaded,
    NoFileName,
    Replaced,
    OtherVersion,
    // What the check of a Windows executable refuses.
    NotAnExecutable,
    HeaderCutShort,
    TableOutsideSections,
    Library,
    NotAProgramImage,
    BadOptionalHeader,
    ExecutableCutShort,
    TableInDiscardableSection,
    // A system error without a phrase of its own: systemCode says which.
    System,
};
inline constexpr int ReasonCount = static_cast<int>(Reason::System) + 1;

struct Failure {
    Reason reason = Reason::None;
    // The errno value on POSIX, the GetLastError value on Windows; 0 when
    // the failure is the program's own finding.
    int systemCode = 0;

    explicit operator bool() const { return reason != Reason::None; }
    bool operator==(const Failure&) const = default;
};

// The English phrase of a reason ("no such file"); empty for None. For System
// it is "system error %1", %1 standing for the code.
const char* englishPhrase(Reason reason);

// The failure in English: the phrase, or for System "system error N: " and
// the system's own words.
std::string describe(const Failure& failure);

// The system's own words for an error code, without a line break at the end:
// in the locale's encoding on POSIX (strerror's), in UTF-8 on Windows.
std::string systemText(int systemCode);

} // namespace blockfile
