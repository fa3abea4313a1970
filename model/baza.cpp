/*
 * Implements the record's bulk edit and its file calls, each passing through to the FileSession.
 * Load copies the bytes only when the file opened at the settled place. Save refuses before a read
 * or without a path. Rewrite lets an edit work on the record inside the session's locked read and
 * write.
 */
#include "baza.h"

#include "leagueslot.h"


bool Baza::Zmien_Dane(std::uint8_t Europe, std::uint8_t Africa, std::uint8_t America, std::uint8_t Asia,
                      std::uint8_t PrimerLeague, std::uint8_t Ligue1, std::uint8_t SerieA, std::uint8_t Eredvisie,
                      std::uint8_t LigaBBVA, std::uint8_t TolmLeague, std::uint8_t D2, std::uint8_t OtherEuropean,
                      std::uint8_t OtherLatinAmerican, std::uint8_t Libertadores, std::uint8_t UserData,
                      std::uint8_t unnamed, std::uint8_t unnamed1, std::uint8_t CL, std::uint8_t Libertadores2,
                      std::uint8_t unnamed3)
{
    if (!Loaded())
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
    // Each value is capped by Get_Stat: 25 is stored as 10, and 7 stays 7.
    for (std::size_t i = 0; i < BlockSize; ++i)
        slots_[i] = Get_Stat(values[i]);
    return true;
}

FileSession::Loaded Baza::Load(const std::filesystem::path& Str_Path, const LoadAt& where, blockfile::LockWait wait)
{
    FileSession::Loaded loaded = session_.load(Str_Path, where, wait);
    // A failed or unopened load leaves slots_ untouched; the caller learns why, and which places
    // fit, from the returned result.
    if (loaded.opened)
        slots_ = loaded.bytes;
    return loaded;
}

FileSession::Saved Baza::Save(const std::filesystem::path& Str_Path, const std::optional<OnDisk>& expected,
                              blockfile::LockWait wait)
{
    if (!Loaded())
        return {{blockfile::Reason::NotLoaded}, {}};
    // An empty path falls back to the session's path; if that is empty too, the save is refused
    // with NoFileName.
    const std::filesystem::path& path = target(Str_Path);
    if (path.empty())
        return {{blockfile::Reason::NoFileName}, {}};
    return session_.save(path, slots_, expected, wait);
}

FileSession::Loaded Baza::Rewrite(const std::filesystem::path& Str_Path, const std::function<bool(Baza&)>& edit,
                                  const LoadAt& where, blockfile::LockWait wait)
{
    return session_.rewrite(
        Str_Path,
        [&](TableBytes& table) {
            // The record takes the bytes read, edit changes them through this object, and the
            // result is copied back into the session's buffer before the write.
            slots_ = table;
            const bool write = edit(*this);
            table = slots_;
            return write;
        },
        where, wait);
}
