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

void Baza::take(const std::filesystem::path& Str_Path, const Bytes& bytes)
{
    slots_ = bytes;
    path_ = Str_Path;
    loaded_ = true;
}

blockfile::Failure Baza::Load(const std::filesystem::path& Str_Path, blockfile::LockWait wait, const Inspect& inspect)
{
    const FileSession::Loaded read = session_.load(Str_Path, wait, inspect);
    if (!read.failure)
        take(Str_Path, read.bytes);
    return read.failure;
}

FileSession::Saved Baza::Save(const std::filesystem::path& Str_Path, const std::optional<OnDisk>& expected,
                              blockfile::LockWait wait, const Inspect& inspect)
{
    if (!loaded_)
        return {{blockfile::Reason::NotLoaded}, {}};
    const std::filesystem::path& path = target(Str_Path);
    if (path.empty())
        return {{blockfile::Reason::NoFileName}, {}};
    return session_.save(path, slots_, expected, wait, inspect);
}

blockfile::Failure Baza::Rewrite(const std::filesystem::path& Str_Path, const std::function<bool(Baza&)>& edit,
                                 blockfile::LockWait wait, const Inspect& inspect)
{
    return session_.rewrite(
        Str_Path,
        [&](TableBytes& table) {
            take(Str_Path, table);
            const bool write = edit(*this);
            table = slots_;
            return write;
        },
        wait, inspect);
}
