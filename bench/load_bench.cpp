// Loading a 50 000-node catalog: LoadCatalog end to end against reading the same list files in the same way,
// the pickers, look-ups by code and peak memory. A timed tool: prints its figures. The read and LoadCatalog
// run each in a process of their own, as at start-up, so that neither finds memory that an earlier run left
// behind; every time is the median of several runs with the page cache warm, except the read it is compared
// with, which is the best of as many. Both are also timed once with the files dropped from the page cache.
//   load_bench [APP_DIR [RUNS]]   (default: a synthetic catalog made with brenvoll-gencat --synthetic 50000)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SyntheticCatalog.h"
#include "core/app/LoadCatalog.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class QuietProgress final : public brenvoll::ProgressSink {
  public:
    void status(std::string_view) override {}
    void step() override {}
};

std::vector<double> timesOf(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int k = 0; k < runs; ++k) {
        const auto start = Clock::now();
        work();
        times.push_back(msSince(start));
    }
    std::sort(times.begin(), times.end());
    return times;
}

struct ChildRun {
    double ms = 0;
    double peakMb = 0;  // the child's peak resident memory
};

// Runs work in a child process and reports its time and peak memory; exits the bench when the child fails.
ChildRun runInChild(const std::function<void()>& work) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) std::exit(2);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const auto start = Clock::now();
        work();
        ChildRun run{msSince(start), 0};
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        run.peakMb = usage.ru_maxrss / 1024.0;
        const bool sent = ::write(pipeEnds[1], &run, sizeof run) == static_cast<ssize_t>(sizeof run);
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    ChildRun run;
    const bool got = child > 0 && ::read(pipeEnds[0], &run, sizeof run) == static_cast<ssize_t>(sizeof run);
    ::close(pipeEnds[0]);
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "a timed run failed\n");
        std::exit(1);
    }
    return run;
}

std::vector<ChildRun> childRuns(int runs, const std::function<void()>& work) {
    std::vector<ChildRun> all;
    for (int k = 0; k < runs; ++k) all.push_back(runInChild(work));
    return all;
}

std::vector<double> timesOf(const std::vector<ChildRun>& runs) {
    std::vector<double> times;
    for (const auto& run : runs) times.push_back(run.ms);
    std::sort(times.begin(), times.end());
    return times;
}

double median(const std::vector<double>& sorted) {
    const size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

// The list files of start-up: every file of the folder Structure (the kit folders below it are read by the
// wizard, not at start-up). LoadCatalog only finds the twelve authoring files readable, so it reads less.
std::vector<fs::path> listFiles(const fs::path& structure) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(structure))
        if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

std::uintmax_t bytesOf(const std::vector<fs::path>& files) {
    std::uintmax_t total = 0;
    for (const auto& file : files) total += fs::file_size(file);
    return total;
}

// Reads a whole file into a buffer of its size; false when it cannot.
bool readInto(const fs::path& file, std::unique_ptr<char[]>& buffer, size_t& capacity) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const auto size = static_cast<size_t>(fs::file_size(file));
    if (size > capacity) {
        buffer = std::make_unique_for_overwrite<char[]>(size);
        capacity = size;
    }
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer.get() + done, size - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    return done == size;
}

// What any loader must do at least: every file's bytes read into memory of its own and held until all are
// read, as the store holds them.
void readAndKeep(const std::vector<fs::path>& files) {
    std::vector<std::unique_ptr<char[]>> kept(files.size());
    for (size_t k = 0; k < files.size(); ++k) {
        size_t capacity = 0;
        if (!readInto(files[k], kept[k], capacity))
            std::fprintf(stderr, "cannot read %s\n", files[k].c_str());
    }
}

// The bare reading: one buffer used again for every file, so no fresh memory is touched.
void readThroughOneBuffer(const std::vector<fs::path>& files) {
    std::unique_ptr<char[]> buffer;
    size_t capacity = 0;
    for (const auto& file : files)
        if (!readInto(file, buffer, capacity)) std::fprintf(stderr, "cannot read %s\n", file.c_str());
}

// Asks the kernel to drop the files' pages from its cache, so that the next read comes from the disk.
bool dropFromPageCache(const std::vector<fs::path>& files) {
    ::sync();
    bool dropped = true;
    for (const auto& file : files) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        dropped = dropped && fd >= 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
        if (fd >= 0) ::close(fd);
    }
    return dropped;
}

}  // namespace

int main(int argc, char* argv[]) {
    const fs::path app = brenvoll::testing::syntheticCatalog(std::min(argc, 2), argv, BRENVOLL_GENCAT);
    if (app.empty()) return 1;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    const std::vector<fs::path> files = listFiles(app / "0_TELVA/Structure");
    const double bytes = static_cast<double>(bytesOf(files));

    QuietProgress progress;
    brenvoll::NoPause noPause;
    const auto load = [&] {
        brenvoll::store::CatalogStore store(app);
        brenvoll::search::Pickers pickers;
        brenvoll::app::LoadCatalog(store, pickers, progress, noPause);
    };

    const bool cold = dropFromPageCache(files);
    const double coldReadMs = runInChild([&] { readAndKeep(files); }).ms;
    dropFromPageCache(files);
    const double coldLoadMs = runInChild(load).ms;

    const double readMs = timesOf(childRuns(runs, [&] { readAndKeep(files); })).front();
    const double bareReadMs = timesOf(childRuns(runs, [&] { readThroughOneBuffer(files); })).front();
    const auto loads = childRuns(runs, load);
    const double loadMs = median(timesOf(loads));
    double peakMb = 0;
    for (const auto& run : loads) peakMb = std::max(peakMb, run.peakMb);

    brenvoll::store::CatalogStore store(app);
    brenvoll::search::Pickers loaded;
    brenvoll::app::LoadCatalog(store, loaded, progress, noPause);
    const auto& izm = store.list(brenvoll::store::List::TV_Izm);
    brenvoll::search::Picker codes, names;
    const double pickersMs = median(timesOf(runs, [&] {
        codes = brenvoll::search::buildPicker(store.list(brenvoll::store::List::ComBoxCod0), izm, 115);
        names = brenvoll::search::buildPicker(store.list(brenvoll::store::List::ComBoxName0), izm, 45);
    }));

    const auto& tvCod = store.list(brenvoll::store::List::TV_Cod);
    long found = 0;
    const double findMs = median(timesOf(runs, [&] {
        for (int k = 0; k < 10000; ++k)
            found += store.FindByCode(tvCod[(k * 7919) % tvCod.size()]).has_value();
    }));

    std::printf("nodes: %d, list files: %.1f MB in %zu files, %d runs\n", store.nodeCount(), bytes / 1e6,
                files.size(), runs);
    std::printf(
        "reading the list files in a process, each kept (best): %.1f ms; through one buffer: %.1f ms\n",
        readMs, bareReadMs);
    if (cold)
        std::printf("page cache emptied first: read %.1f ms, LoadCatalog %.1f ms, ratio %.2f\n", coldReadMs,
                    coldLoadMs, coldLoadMs / coldReadMs);
    else
        std::printf(
            "page cache emptied first: not measured, the files could not be dropped from the cache\n");
    std::printf("LoadCatalog (no pauses, pickers included): %.1f ms, ratio to the in-process read %.2f\n",
                loadMs, loadMs / readMs);
    std::printf("BuildPickers (both): %.1f ms (%zu codes, %zu names)\n", pickersMs, codes.items.size(),
                names.items.size());
    std::printf("10000 FindByCode: %.3f ms (%ld found)\n", findMs, found / runs);
    std::printf("peak memory: %.1f MB (%.2f x the catalog's bytes)\n", peakMb, peakMb * 1024 * 1024 / bytes);
    return 0;
}
