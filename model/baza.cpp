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

bool Baza::Wczytaj(const std::filesystem::path& Str_Path)
{
    if (!File_Exists(Str_Path)) {
        lastError_ = "no such file";
        return false;
    }
    Bytes buffer{};
    blockfile::Stamp stamp;
    if (!blockfile::readAt(Str_Path, BlockPosition - 1, buffer, stamp, lastError_))
        return false;
    slots_ = buffer;
    diskBytes_ = buffer;
    diskStamp_ = stamp;
    loaded_ = true;
    lastError_.clear();
    return true;
}

bool Baza::Zapisz(const std::filesystem::path& Str_Path) const
{
    if (!loaded_) {
        lastError_ = "no executable has been loaded";
        return false;
    }
    const std::filesystem::path& file = target(Str_Path);
    if (file.empty()) {
        lastError_ = "no file name was given";
        return false;
    }
    blockfile::Stamp stamp;
    if (!blockfile::writeAt(file, BlockPosition - 1, slots_, stamp, lastError_))
        return false;
    diskStamp_ = stamp;
    diskBytes_ = slots_;
    lastError_.clear();
    return true;
}

bool Baza::ChangedOnDisk(const std::filesystem::path& Str_Path) const
{
    if (!loaded_)
        return false;
    Bytes now{};
    blockfile::Stamp stamp;
    std::string ignored;
    if (!blockfile::readAt(target(Str_Path), BlockPosition - 1, now, stamp, ignored))
        return false;
    return !(stamp == diskStamp_) || now != diskBytes_;
}

std::optional<int> firstForeignSlot(const Baza::Bytes& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (!mapTexture(bytes[i]))
            return static_cast<int>(i);
    return std::nullopt;
}
