#include "baza.h"

#include "leagueslot.h"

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

constexpr std::uint64_t BlockOffset = Baza::BlockPosition - 1;

// Opens the file and reads its table through that one handle.
bool openAndRead(blockfile::OpenFile& file, const std::filesystem::path& path, blockfile::OpenFile::Mode mode,
                 Baza::Bytes& bytes, std::string& error)
{
    return file.open(path, mode, Baza::BlockEnd, error) && file.read(BlockOffset, bytes, error);
}

} // namespace

bool Baza::Wczytaj(const std::filesystem::path& Str_Path)
{
    if (!blockfile::exists(Str_Path, lastError_))
        return false;
    blockfile::OpenFile file;
    Bytes buffer{};
    if (!openAndRead(file, Str_Path, blockfile::OpenFile::Mode::Read, buffer, lastError_))
        return false;
    file.close(lastError_);
    takeRead(Str_Path, buffer, file.stamp());
    return true;
}

void Baza::takeRead(const std::filesystem::path& Str_Path, const Bytes& bytes, const blockfile::Stamp& stamp)
{
    slots_ = bytes;
    diskBytes_ = bytes;
    diskStamp_ = stamp;
    path_ = Str_Path;
    loaded_ = true;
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
    if (!openAndRead(file, path, blockfile::OpenFile::Mode::ReadWrite, now.bytes, lastError_))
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
    if (!file.write(BlockOffset, slots_, lastError_) || !file.close(lastError_))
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
    if (!openAndRead(file, Str_Path, blockfile::OpenFile::Mode::ReadWrite, buffer, lastError_))
        return false;
    takeRead(Str_Path, buffer, file.stamp());
    if (!edit(*this))
        return false;
    if (!file.write(BlockOffset, slots_, lastError_) || !file.close(lastError_))
        return false;
    diskStamp_ = file.stamp();
    diskBytes_ = slots_;
    return true;
}

std::optional<Baza::OnDisk> Baza::Look(const std::filesystem::path& Str_Path) const
{
    blockfile::OpenFile file;
    OnDisk now;
    if (!openAndRead(file, target(Str_Path), blockfile::OpenFile::Mode::Read, now.bytes, lastError_))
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
