#include "baza.h"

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

void Baza::take(const std::filesystem::path& Str_Path, const Bytes& bytes)
{
    slots_ = bytes;
    path_ = Str_Path;
    loaded_ = true;
    foundVersions_.clear();
}

namespace {

// The zero-based offsets of the known table positions other than `position`.
std::vector<std::uint64_t> otherTableOffsets(std::uint64_t position)
{
    static const std::vector<std::uint64_t> positions = knownTablePositions();
    std::vector<std::uint64_t> offsets;
    for (const std::uint64_t known : positions)
        if (known != position)
            offsets.push_back(known - 1);
    return offsets;
}

std::vector<int> versionsAtOffsets(const std::vector<std::uint64_t>& offsets)
{
    std::vector<int> versions;
    for (const std::uint64_t offset : offsets)
        for (const int version : gameVersionsAt(offset + 1))
            versions.push_back(version);
    std::ranges::sort(versions);
    return versions;
}

} // namespace

// A load at another position than the last one takes a session of its own,
// which replaces the record's only when the load succeeds.
blockfile::Failure Baza::Load(const std::filesystem::path& Str_Path, blockfile::LockWait wait, const Inspect& inspect)
{
    std::optional<FileSession> elsewhere;
    if (session_.tableOffset() != tablePosition_ - 1)
        elsewhere.emplace(tablePosition_ - 1);
    FileSession& session = elsewhere ? *elsewhere : session_;
    const FileSession::Loaded read = session.load(Str_Path, wait, inspect, otherTableOffsets(tablePosition_));
    if (read.failure)
        return read.failure;
    if (elsewhere)
        session_ = std::move(*elsewhere);
    take(Str_Path, read.bytes);
    foundVersions_ = versionsAtOffsets(read.tablesElsewhere);
    return {};
}

blockfile::Failure Baza::VersionsWithTable(const std::filesystem::path& Str_Path, std::vector<int>& versions) const
{
    std::vector<std::uint64_t> found;
    if (blockfile::Failure failure = session_.tablesAt(Str_Path, otherTableOffsets(0), found))
        return failure;
    versions = versionsAtOffsets(found);
    return {};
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
    FileSession session = session_.tableOffset() == tablePosition_ - 1 ? session_ : FileSession(tablePosition_ - 1);
    bool read = false;
    const blockfile::Failure failure = session.rewrite(
        Str_Path,
        [&](TableBytes& table) {
            read = true;
            take(Str_Path, table);
            const bool write = edit(*this);
            table = slots_;
            return write;
        },
        wait, inspect);
    // The record took the table read: from then on the session is of that file.
    if (read)
        session_ = std::move(session);
    return failure;
}
