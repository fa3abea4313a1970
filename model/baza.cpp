#include "baza.h"

#include "exeimage.h"
#include "leagueslot.h"

#include <algorithm>

bool Baza::Zmien_Dane(std::uint8_t Europe, std::uint8_t Africa, std::uint8_t America, std::uint8_t Asia,
                      std::uint8_t PrimerLeague, std::uint8_t Ligue1, std::uint8_t SerieA, std::uint8_t Eredvisie,
                      std::uint8_t LigaBBVA, std::uint8_t TolmLeague, std::uint8_t D2, std::uint8_t OtherEuropean,
                      std::uint8_t OtherLatinAmerican, std::uint8_t Libertadores, std::uint8_t UserData,
                      std::uint8_t unnamed, std::uint8_t unnamed1, std::uint8_t CL, std::uint8_t Libertadores2,
                      std::uint8_t unnamed3)
{
    if (!loaded_)
        return false;
    const Bytes values{Europe,
                       Africa,
                       America,
                       Asia,
                       PrimerLeague,
                       Ligue1,
                       SerieA,
                       Eredvisie,
                       LigaBBVA,
                       TolmLeague,
                       D2,
                       OtherEuropean,
                       OtherLatinAmerican,
                       Libertadores,
                       UserData,
                       unnamed,
                       unnamed1,
                       CL,
                       Libertadores2,
                       unnamed3};
    for (std::size_t i = 0; i < BlockSize; ++i)
        slots_[i] = Get_Stat(values[i]);
    return true;
}

namespace {

// The sections of the open file, when it is a Windows executable.
std::optional<exeimage::Sections> sectionsOf(blockfile::OpenFile& file, std::string& error)
{
    return exeimage::readSections(
        [&file](std::uint64_t at, std::span<std::uint8_t> out, std::string& why) { return file.read(at, out, why); },
        file.stamp().size, error);
}

// Opens the file, checks that it is a Windows executable whose sections hold
// the table at the 1-based position, and reads the table, all through that
// one handle. The sections read are kept for a look at other positions.
bool openAndRead(blockfile::OpenFile& file, const std::filesystem::path& path, blockfile::OpenFile::Mode mode,
                 std::uint64_t position, Baza::Bytes& bytes, std::string& error, exeimage::Sections* sections = nullptr)
{
    const std::uint64_t offset = position - 1;
    if (!file.open(path, mode, offset + Baza::BlockSize, error))
        return false;
    std::optional<exeimage::Sections> found = sectionsOf(file, error);
    if (!found)
        return false;
    if (!found->hold(offset, Baza::BlockSize)) {
        error = blockfile::reason::TableOutsideSections;
        return false;
    }
    if (!file.read(offset, bytes, error))
        return false;
    if (sections)
        *sections = std::move(*found);
    return true;
}

// The versions whose table position, other than `skip` (0: none), holds a table Torvane
// can edit inside the sections. Read only; a position that cannot be read
// counts as holding none.
std::vector<int> versionsWithTable(blockfile::OpenFile& file, const exeimage::Sections& sections, std::uint64_t skip)
{
    std::vector<int> found;
    for (const std::uint64_t position : knownTablePositions()) {
        Baza::Bytes bytes{};
        std::string ignored;
        if (position == skip || position - 1 + Baza::BlockSize > file.stamp().size
            || !sections.hold(position - 1, Baza::BlockSize) || !file.read(position - 1, bytes, ignored)
            || firstForeignSlot(bytes))
            continue;
        for (const int version : gameVersionsAt(position))
            found.push_back(version);
    }
    std::ranges::sort(found);
    return found;
}

} // namespace

bool Baza::Wczytaj(const std::filesystem::path& Str_Path)
{
    if (!blockfile::exists(Str_Path, lastError_))
        return false;
    blockfile::OpenFile file;
    Bytes buffer{};
    exeimage::Sections sections;
    if (!openAndRead(file, Str_Path, blockfile::OpenFile::Mode::Read, tablePosition_, buffer, lastError_, &sections))
        return false;
    std::vector<int> found;
    if (firstForeignSlot(buffer))
        found = versionsWithTable(file, sections, tablePosition_);
    file.close(lastError_);
    takeRead(Str_Path, buffer, file.stamp());
    foundVersions_ = std::move(found);
    return true;
}

void Baza::takeRead(const std::filesystem::path& Str_Path, const Bytes& bytes, const blockfile::Stamp& stamp)
{
    slots_ = bytes;
    diskBytes_ = bytes;
    diskStamp_ = stamp;
    path_ = Str_Path;
    loaded_ = true;
    loadedPosition_ = tablePosition_;
    foundVersions_.clear();
    lastError_.clear();
}

bool Baza::Zapisz(const std::filesystem::path& Str_Path) const
{
    return write(Str_Path, nullptr);
}

bool Baza::Zapisz(const std::filesystem::path& Str_Path, const blockfile::Stamp& sameFileAs) const
{
    return write(Str_Path, &sameFileAs);
}

bool Baza::write(const std::filesystem::path& Str_Path, const blockfile::Stamp* sameFileAs) const
{
    if (!loaded_) {
        lastError_ = blockfile::reason::NotLoaded;
        return false;
    }
    const std::filesystem::path& path = target(Str_Path);
    if (path.empty()) {
        lastError_ = blockfile::reason::NoFileName;
        return false;
    }
    blockfile::OpenFile file;
    OnDisk now;
    if (!openAndRead(file, path, blockfile::OpenFile::Mode::ReadWrite, loadedPosition_, now.bytes, lastError_))
        return false;
    now.stamp = file.stamp();
    if (sameFileAs && !now.stamp.sameFileAs(*sameFileAs)) {
        lastError_ = blockfile::reason::Replaced;
        return false;
    }
    if (ForeignOnDisk(now)) {
        lastError_ = blockfile::reason::OtherVersion;
        return false;
    }
    if (!file.write(loadedPosition_ - 1, slots_, lastError_) || !file.close(lastError_))
        return false;
    diskStamp_ = file.stamp();
    diskBytes_ = slots_;
    lastError_.clear();
    return true;
}

bool Baza::Rewrite(const std::filesystem::path& Str_Path, const std::function<bool(Baza&)>& edit)
{
    if (!blockfile::exists(Str_Path, lastError_))
        return false;
    blockfile::OpenFile file;
    Bytes buffer{};
    if (!openAndRead(file, Str_Path, blockfile::OpenFile::Mode::ReadWrite, tablePosition_, buffer, lastError_))
        return false;
    takeRead(Str_Path, buffer, file.stamp());
    if (!edit(*this))
        return false;
    if (!file.write(loadedPosition_ - 1, slots_, lastError_) || !file.close(lastError_))
        return false;
    diskStamp_ = file.stamp();
    diskBytes_ = slots_;
    return true;
}

std::optional<std::vector<int>> Baza::VersionsWithTable(const std::filesystem::path& Str_Path) const
{
    if (!blockfile::exists(Str_Path, lastError_))
        return std::nullopt;
    blockfile::OpenFile file;
    if (!file.open(Str_Path, blockfile::OpenFile::Mode::Read, 0, lastError_))
        return std::nullopt;
    const std::optional<exeimage::Sections> sections = sectionsOf(file, lastError_);
    if (!sections)
        return std::nullopt;
    lastError_.clear();
    return versionsWithTable(file, *sections, 0);
}

std::optional<Baza::OnDisk> Baza::Look(const std::filesystem::path& Str_Path) const
{
    blockfile::OpenFile file;
    OnDisk now;
    if (!openAndRead(file, target(Str_Path), blockfile::OpenFile::Mode::Read, loadedPosition_, now.bytes, lastError_))
        return std::nullopt;
    now.stamp = file.stamp();
    return now;
}

bool Baza::ChangedOnDisk(const OnDisk& now) const
{
    return loaded_ && (!(now.stamp == diskStamp_) || now.bytes != diskBytes_);
}

bool Baza::ChangedOnDisk(const std::filesystem::path& Str_Path) const
{
    if (!loaded_)
        return false;
    const std::string keep = lastError_;
    const std::optional<OnDisk> now = Look(Str_Path);
    lastError_ = keep;
    return now && ChangedOnDisk(*now);
}

bool Baza::ForeignOnDisk(const OnDisk& now) const
{
    return firstForeignSlot(now.bytes) && !(loaded_ && now.bytes == diskBytes_);
}

std::optional<int> firstForeignSlot(const Baza::Bytes& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (!mapTexture(bytes[i]))
            return static_cast<int>(i);
    return std::nullopt;
}
