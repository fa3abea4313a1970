#include "failure.h"

namespace blockfile {

const char* englishPhrase(Reason reason)
{
    switch (reason) {
    case Reason::None: return "";
    case Reason::NoSuchFile: return "no such file";
    case Reason::NotAFolder: return "a part of the path is not a folder";
    case Reason::SymlinkLoop: return "too many symbolic links";
    case Reason::NameTooLong: return "the name is too long";
    case Reason::InvalidName: return "not a valid file name";
    case Reason::NetworkPath: return "the network path was not found";
    case Reason::DriveNotReady: return "the drive is not ready";
    case Reason::IsAFolder: return "it is a folder, not a file";
    case Reason::IsADevice: return "it is a device, not a file";
    case Reason::IsASocket: return "it is a socket, not a file";
    case Reason::IsAPipe: return "it is a pipe, not a file";
    case Reason::NotARegularFile: return "it is not a regular file";
    case Reason::TooShort: return "the file is too short to hold the table";
    case Reason::PermissionDenied: return "permission denied";
    case Reason::ReadOnlyFile: return "the file is read-only";
    case Reason::ReadOnlyDisk: return "the disk is read-only";
    case Reason::Protected: return "the file is protected against changes";
    case Reason::InUse: return "the file is in use by another program";
    case Reason::Locked: return "another program keeps the file locked";
    case Reason::DiskFull: return "the disk is full";
    case Reason::TooManyOpenFiles: return "too many files are open";
    case Reason::OutOfMemory: return "not enough memory";
    case Reason::InputOutput: return "the disk could not be read or written";
    case Reason::NetworkFailure: return "the network connection failed";
    case Reason::NotWritten: return "the file could not be written";
    case Reason::NotLoaded: return "no executable has been loaded";
    case Reason::NoFileName: return "no file name was given";
    case Reason::Replaced: return "another file has taken its place";
    case Reason::OtherVersion: return "it now holds the table of another version of the game";
    case Reason::NotAnExecutable: return "not a Windows executable";
    case Reason::HeaderCutShort: return "the Windows executable's header is cut short";
    case Reason::TableOutsideSections: return "the table's place lies outside the program's sections";
    case Reason::Library: return "it is a library (DLL), not a program";
    case Reason::NotAProgramImage: return "the Windows executable is not marked as a program that can run";
    case Reason::BadOptionalHeader: return "the Windows executable's optional header is not valid";
    case Reason::ExecutableCutShort: return "the Windows executable is cut short";
    case Reason::TableInDiscardableSection: return "the table's place lies in a section the program discards";
    case Reason::System: return "";
    }
    return "";
}

std::string describe(const Failure& failure)
{
    if (failure.reason != Reason::System)
        return englishPhrase(failure.reason);
    std::string text = "system error " + std::to_string(failure.systemCode);
    const std::string words = systemText(failure.systemCode);
    if (!words.empty())
        text += ": " + words;
    return text;
}

} // namespace blockfile
