// Kills settings writers mid-save and checks that no confirmed write is lost and no file is
// damaged. Two writer processes share one settings folder, as two game runs without --data-dir
// do; each adds 1 to "Gold" and counts its own key up, and reports a value to this process only
// after its save returned. Every few milliseconds one of them is killed with SIGKILL (wherever it
// is: writing the temp file, syncing, renaming) and restarted; after each kill the file must
// read undamaged, hold each writer's last confirmed count or a later one, and hold at least as
// much gold as was confirmed. 600 kills take about 40 seconds.
//
//   hordefall_store_check [--kills N] [--dir FOLDER] [--seed S]
//
// Prints "kills K lost L damaged D" and exits 0 only when both counts are 0.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "platform/core/log.h"
#include "platform/store/settings_store.h"

namespace {

namespace fs = std::filesystem;

const char* const kWriterKeys[2] = {"WriterA", "WriterB"};

struct Writer {
    pid_t pid = -1;
    int pipe = -1;
    int32_t confirmed = 0;  // the last count this writer reported saved
};

[[noreturn]] void RunWriter(const std::string& path, int index, int out) {
    hf::SettingsStore store(path);
    store.SetCoalescing(true);  // one save per step, as the game saves once per frame
    for (int32_t i = store.GetInt(kWriterKeys[index]) + 1;; ++i) {
        store.AddInt("Gold", 1);
        store.SetInt(kWriterKeys[index], i);
        store.Flush();
        if (store.HasUnsavedChanges()) _exit(3);  // a failed save: not confirmed, and a fault
        if (write(out, &i, sizeof i) != sizeof i) _exit(4);
        usleep(2000);  // as a game saves at most once a frame; the other writer gets its turn
    }
}

void Start(Writer& w, const std::string& path, int index) {
    int fds[2];
    if (pipe(fds) != 0) std::exit(5);
    pid_t pid = fork();
    if (pid < 0) std::exit(5);
    if (pid == 0) {
        close(fds[0]);
        RunWriter(path, index, fds[1]);
    }
    close(fds[1]);
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    w.pid = pid;
    w.pipe = fds[0];
}

// Reads every confirmation sent so far; returns how many there were.
int64_t Drain(Writer& w) {
    int64_t n = 0;
    int32_t v = 0;
    while (read(w.pipe, &v, sizeof v) == sizeof v) {
        w.confirmed = v;
        ++n;
    }
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    int kills = 600;
    std::string dir = (fs::temp_directory_path() / ("hf-kill-check-" + std::to_string(getpid()))).string();
    unsigned seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--kills")
            kills = std::atoi(argv[i + 1]);
        else if (a == "--dir")
            dir = argv[i + 1];
        else if (a == "--seed")
            seed = unsigned(std::atoi(argv[i + 1]));
    }
    if (kills < 1) {
        std::fprintf(stderr, "usage: hordefall_store_check [--kills N] [--dir FOLDER] [--seed S]\n");
        return 2;
    }
    hf::Log::SetQuiet(true);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = dir + "/settings.txt";

    std::mt19937 rng(seed);
    Writer writers[2];
    for (int w = 0; w < 2; ++w) Start(writers[w], path, w);
    int64_t confirmedGold = 0;
    int lost = 0, damaged = 0, faults = 0;
    for (int k = 0; k < kills; ++k) {
        // A save syncs twice (about 10 ms on a shared disk): let both writers save a few times
        // between kills, and kill at any point of a save.
        usleep(useconds_t(10000 + rng() % 100000));
        int victim = int(rng() % 2);
        kill(writers[victim].pid, SIGKILL);
        int status = 0;
        waitpid(writers[victim].pid, &status, 0);
        if (!WIFSIGNALED(status)) ++faults;  // it stopped on its own: a failed save
        for (Writer& w : writers) confirmedGold += Drain(w);
        close(writers[victim].pipe);

        hf::SettingsStore after(path);  // what the next start would read
        bool bad = after.RecoveredFromDamage() || after.FileUnreadable();
        for (int n = 1; n <= hf::SettingsStore::kMaxCorruptCopies; ++n) {
            std::string aside = path + ".corrupt";
            if (n > 1) aside += "." + std::to_string(n);
            if (fs::exists(fs::symlink_status(aside))) bad = true, fs::remove(aside);
        }
        if (bad) ++damaged;
        for (int w = 0; w < 2; ++w)
            if (after.GetInt(kWriterKeys[w]) < writers[w].confirmed) ++lost;
        if (after.GetInt("Gold") < confirmedGold) ++lost;
        Start(writers[victim], path, victim);
    }
    for (Writer& w : writers) {
        kill(w.pid, SIGKILL);
        waitpid(w.pid, nullptr, 0);
        close(w.pipe);
    }
    hf::SettingsStore last(path);
    std::printf(
        "kills %d lost %d damaged %d (writer faults %d; confirmed gold %lld, on disk %d; last counts %d and %d)\n",
        kills, lost, damaged, faults, static_cast<long long>(confirmedGold), last.GetInt("Gold"), writers[0].confirmed,
        writers[1].confirmed);
    fs::remove_all(dir);
    return lost == 0 && damaged == 0 && faults == 0 ? 0 : 1;
}
