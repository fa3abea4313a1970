// Reading and writing the 20-byte table must not cost more for a bigger
// file: both touch only the block. The bare open + pread + close beside them
// is the floor.
#include "baza.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

void putLe32(unsigned char* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// The headers of a minimal Windows executable (an executable image with a
// PE32 optional header) with one section whose raw data run from 0x200 to the
// end of the file, so that the table loads.
void writeHeaders(int fd, std::uint64_t size)
{
    unsigned char header[0x200] = {'M', 'Z'};
    putLe32(header + 0x3C, 0x80);
    // i386, one section, a 224-byte optional header, executable image.
    const unsigned char coff[] = {'P', 'E', 0, 0, 0x4C, 0x01, 1, 0};
    std::memcpy(header + 0x80, coff, sizeof coff);
    putLe32(header + 0x80 + 20, 224 | 0x0102u << 16);
    header[0x98] = 0x0B; // PE32
    header[0x99] = 0x01;
    constexpr int sectionAt = 0x98 + 224;
    putLe32(header + sectionAt + 16, static_cast<std::uint32_t>(size - 0x200));
    putLe32(header + sectionAt + 20, 0x200);
    if (::pwrite(fd, header, sizeof header, 0) != static_cast<ssize_t>(sizeof header))
        std::perror("headers");
    // Bytes above 10 at the other versions' places (past the four bytes the
    // 1.0.0 (NonDvd) place shares with the default one), as in the game, so
    // that the zeros at the default place are the one table that fits.
    const unsigned char filler[16] = {0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC,
                                      0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC};
    for (const GameVersion& version : GameVersions)
        if (version.knowsTable() && version.tablePosition != DefaultTablePosition
            && ::pwrite(fd, filler, sizeof filler, static_cast<off_t>(version.tablePosition - 1 + 4))
                   != static_cast<ssize_t>(sizeof filler))
            std::perror("filler");
}

std::filesystem::path sparseFile(std::uint64_t size)
{
    const auto path = std::filesystem::temp_directory_path()
                      / ("torvane-bench-" + std::to_string(::getpid()) + "-" + std::to_string(size) + ".exe");
    if (!std::filesystem::exists(path)) {
        const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0)
            std::perror("sparse file");
        writeHeaders(fd, size);
        ::close(fd);
    }
    return path;
}

struct Files {
    std::filesystem::path small = sparseFile(16ull << 20);
    std::filesystem::path huge = sparseFile(4ull << 30);
    ~Files()
    {
        std::filesystem::remove(small);
        std::filesystem::remove(huge);
    }
    const std::filesystem::path& of(std::int64_t which) const { return which == 0 ? small : huge; }
};

const Files& files()
{
    static const Files f;
    return f;
}

void BM_Wczytaj(benchmark::State& state)
{
    const auto& path = files().of(state.range(0));
    Baza b;
    if (!b.Wczytaj(path))
        state.SkipWithError(blockfile::describe(b.Load(path).failure).c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(b.Wczytaj(path));
}

void BM_Zapisz(benchmark::State& state)
{
    const auto& path = files().of(state.range(0));
    Baza b;
    if (!b.Wczytaj(path))
        state.SkipWithError(blockfile::describe(b.Load(path).failure).c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(b.Zapisz(path));
}

void BM_BarePread(benchmark::State& state)
{
    const auto& path = files().of(state.range(0));
    unsigned char buffer[Baza::BlockSize];
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::pread(fd, buffer, sizeof buffer, Baza::BlockPosition - 1));
        ::close(fd);
    }
}

} // namespace

// Argument 0: a 16 MiB file; 1: a 4 GiB sparse file.
BENCHMARK(BM_Wczytaj)->Arg(0)->Arg(1);
BENCHMARK(BM_BarePread)->Arg(0)->Arg(1);
BENCHMARK(BM_Zapisz)->Arg(0)->Arg(1);

BENCHMARK_MAIN();
