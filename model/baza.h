#pragma once

#include "filesession.h"
#include "gameversion.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The slot record: the 20 map-texture bytes of one game executable. It reads
// and writes them through its FileSession, which keeps what the file held;
// it never talks to the user: callers get true or false, or a Failure from
// the forms that say why.
class Baza {
public:
    // 1-based position of the block in the executable until a version is
    // chosen, and its length.
    static constexpr std::uint64_t BlockPosition = DefaultTablePosition;
    static constexpr std::size_t BlockSize = TableSize;
    // First byte after the block, zero-based: the least length of a file that holds it.
    static constexpr std::uint64_t BlockEnd = BlockPosition - 1 + BlockSize;

    using Bytes = TableBytes;

    static std::uint8_t Get_Stat(std::uint8_t Wartosc) { return Wartosc <= 10 ? Wartosc : 10; }

    // Sets all 20 slots, each limited to 10; refused (false) before a block was read.
    bool Zmien_Dane(std::uint8_t Europe, std::uint8_t Africa, std::uint8_t America, std::uint8_t Asia,
                    std::uint8_t PrimerLeague, std::uint8_t Ligue1, std::uint8_t SerieA, std::uint8_t Eredvisie,
                    std::uint8_t LigaBBVA, std::uint8_t TolmLeague, std::uint8_t D2, std::uint8_t OtherEuropean,
                    std::uint8_t OtherLatinAmerican, std::uint8_t Libertadores, std::uint8_t UserData,
                    std::uint8_t unnamed, std::uint8_t unnamed1, std::uint8_t CL, std::uint8_t Libertadores2,
                    std::uint8_t unnamed3);

    // The file a successful Wczytaj read, or a path given to setPath; the one
    // Zapisz writes when it is given an empty path. The session keeps it.
    const std::filesystem::path& Path() const { return session_.path(); }
    void setPath(std::filesystem::path Str_Path) { session_.setPath(std::move(Str_Path)); }

    // The slot properties store and return the byte as it is: no limit to 10,
    // no test of Loaded.
    std::uint8_t Europe() const { return slots_[0]; }
    void setEurope(std::uint8_t NewValue) { slots_[0] = NewValue; }
    std::uint8_t Africa() const { return slots_[1]; }
    void setAfrica(std::uint8_t NewValue) { slots_[1] = NewValue; }
    std::uint8_t America() const { return slots_[2]; }
    void setAmerica(std::uint8_t NewValue) { slots_[2] = NewValue; }
    std::uint8_t Asia() const { return slots_[3]; }
    void setAsia(std::uint8_t NewValue) { slots_[3] = NewValue; }
    std::uint8_t PrimerLeague() const { return slots_[4]; }
    void setPrimerLeague(std::uint8_t NewValue) { slots_[4] = NewValue; }
    std::uint8_t Ligue1() const { return slots_[5]; }
    void setLigue1(std::uint8_t NewValue) { slots_[5] = NewValue; }
    std::uint8_t SerieA() const { return slots_[6]; }
    void setSerieA(std::uint8_t NewValue) { slots_[6] = NewValue; }
    std::uint8_t Eredvisie() const { return slots_[7]; }
    void setEredvisie(std::uint8_t NewValue) { slots_[7] = NewValue; }
    std::uint8_t LigaBBVA() const { return slots_[8]; }
    void setLigaBBVA(std::uint8_t NewValue) { slots_[8] = NewValue; }
    std::uint8_t TolmLeague() const { return slots_[9]; }
    void setTolmLeague(std::uint8_t NewValue) { slots_[9] = NewValue; }
    std::uint8_t D2() const { return slots_[10]; }
    void setD2(std::uint8_t NewValue) { slots_[10] = NewValue; }
    std::uint8_t OtherEuropean() const { return slots_[11]; }
    void setOtherEuropean(std::uint8_t NewValue) { slots_[11] = NewValue; }
    std::uint8_t OtherLatinAmerican() const { return slots_[12]; }
    void setOtherLatinAmerican(std::uint8_t NewValue) { slots_[12] = NewValue; }
    std::uint8_t Libertadores() const { return slots_[13]; }
    void setLibertadores(std::uint8_t NewValue) { slots_[13] = NewValue; }
    std::uint8_t UserData() const { return slots_[14]; }
    void setUserData(std::uint8_t NewValue) { slots_[14] = NewValue; }
    std::uint8_t unnamed() const { return slots_[15]; }
    void setunnamed(std::uint8_t NewValue) { slots_[15] = NewValue; }
    std::uint8_t unnamed1() const { return slots_[16]; }
    void setunnamed1(std::uint8_t NewValue) { slots_[16] = NewValue; }
    std::uint8_t CL() const { return slots_[17]; }
    void setCL(std::uint8_t NewValue) { slots_[17] = NewValue; }
    std::uint8_t Libertadores2() const { return slots_[18]; }
    void setLibertadores2(std::uint8_t NewValue) { slots_[18] = NewValue; }
    std::uint8_t unnamed3() const { return slots_[19]; }
    void setunnamed3(std::uint8_t NewValue) { slots_[19] = NewValue; }

    // Reads the block of the file under a shared lock and keeps the file's
    // path as Path(); on failure, and when the file does not open at the
    // place settled (FileSession::load), the record stays exactly as it was.
    bool Wczytaj(const std::filesystem::path& Str_Path)
    {
        const FileSession::Loaded loaded = Load(Str_Path);
        return !loaded.failure && loaded.opened;
    }
    // Writes the record into the block of an existing file, in place, through
    // one handle under an exclusive lock; an empty path means Path(). Refused
    // before a block was read, and refused when the file now holds the table
    // of another version of the game that is not the one this record read or
    // wrote (a game update put in its place). The record never changes; the
    // session notes what the file now holds.
    bool Zapisz(const std::filesystem::path& Str_Path) { return !Save(Str_Path).failure; }
    static bool File_Exists(const std::filesystem::path& Str_Path) { return !blockfile::exists(Str_Path); }

    // Wczytaj, at the place `where` says, waiting for another program's lock
    // as `wait` says, and saying what it found: why it failed, where the file
    // opened, and which known places hold a table the record can take.
    FileSession::Loaded Load(const std::filesystem::path& Str_Path, const LoadAt& where = {},
                             blockfile::LockWait wait = blockfile::DefaultLockWait);
    // Zapisz, saying why it failed; with `expected`, written only while the
    // file still is that file with that table (FileSession::save).
    FileSession::Saved Save(const std::filesystem::path& Str_Path, const std::optional<OnDisk>& expected = {},
                            blockfile::LockWait wait = blockfile::DefaultLockWait);
    // Reads the block at the place settled as Load does and writes it back
    // through one handle held under an exclusive lock from the read to the
    // write. The record takes the bytes read (as Wczytaj does); edit then
    // changes the record, or answers false to write nothing (no failure then).
    FileSession::Loaded Rewrite(const std::filesystem::path& Str_Path, const std::function<bool(Baza&)>& edit,
                                const LoadAt& where = {}, blockfile::LockWait wait = blockfile::DefaultLockWait);

    // Slot access by index, for callers that walk the slot table.
    std::uint8_t slot(int index) const { return slots_.at(static_cast<std::size_t>(index)); }
    void setSlot(int index, std::uint8_t value) { slots_.at(static_cast<std::size_t>(index)) = value; }
    const Bytes& bytes() const { return slots_; }

    bool Loaded() const { return session_.hasRead(); }

    // The file as the record last read or wrote it, and the place in force:
    // where the block the record holds was read, which Zapisz writes back.
    const FileSession& session() const { return session_; }
    std::uint64_t TableOffset() const { return session_.tableOffset(); }

private:
    const std::filesystem::path& target(const std::filesystem::path& Str_Path) const
    {
        return Str_Path.empty() ? session_.path() : Str_Path;
    }

    Bytes slots_{};
    FileSession session_;
};
