// Mutated pictures and music files through the game's own loading path: a
// picture as the slideshow prepares it (read, checked, decoded, made into
// texture levels), a music file through the music check and then as the
// player's window opens it and plays it to its end. Each kind (JPEG, PNG,
// BMP, MP3, OGG, FLAC, WAV) has an equal share of the inputs, whatever its
// number of seeds; half the inputs change fields of the format (with its
// checksums made right again, most of the time), half change bytes. Run it
// under the sanitizers: it ends with a summary, or, when an input crashes,
// hangs or takes too much memory, with that input kept.
//
//   fuzz_media SEEDS_FOLDER COUNT [RANDOM_SEED [KEEP_FOLDER [KINDS]]]
//
// KINDS (say "JPEG,PNG,BMP") limits the inputs to those kinds.
//
// The audio goes to SDL's disk driver without delay (the environment sets
// SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null SDL_DISKAUDIODELAY=0), so
// that a file plays in a moment.
#include "fuzz/media_fields.h"
#include "media/picture_check.h"
#include "media/user_picture.h"
#include "platform/media_player.h"
#include "platform/music_probe.h"
#include "platform/sound.h"
#include "platform/winapp.h"
#include "support/scratch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using fuzz::MediaKind;
using fuzz::Random;

// A run longer than this on one file is a hang, on any machine.
constexpr int kHangSeconds = 60;
// A process larger than this (the sanitizers' own memory included) holds
// far more than any file of the seeds' size should cost.
constexpr long kMostResidentMiB = 2048;

// One to four changes of the kinds a damaged disk or a careless tool makes:
// flipped bits (as zzuf does, at a rate), fields set to edge values, a cut,
// a block lost, repeated or inserted.
std::string Mutated(const std::string& seed, Random& r)
{
    std::string b = seed;
    const int changes = 1 + int(r.Below(4));
    for (int c = 0; c < changes && !b.empty(); ++c) {
        switch (r.Below(7)) {
        case 0:
        case 1: {
            const double rates[] = {0.0005, 0.002, 0.004, 0.01};
            const double rate = rates[r.Below(4)];
            for (size_t i = 0; i < b.size(); ++i)
                if (double(r.Next() % 1000000) < rate * 1e6)
                    b[i] = char(b[i] ^ (1 << r.Below(8)));
            break;
        }
        case 2: {
            const uint32_t edges[] = {0,      1,      2,          0x7F,       0x80,       0xFF,  0x7FFF,
                                      0x8000, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 16384, 65535};
            const uint32_t v = edges[r.Below(std::size(edges))];
            const size_t width = size_t(1) << r.Below(3);
            // Headers hold most fields: aim there more often.
            const size_t at = r.Below(2) ? r.Below(std::min<size_t>(b.size(), 64)) : r.Below(b.size());
            for (size_t i = 0; i < width && at + i < b.size(); ++i)
                b[at + i] = char((r.Below(2) ? v >> (8 * i) : v >> (8 * (width - 1 - i))) & 0xFF);
            break;
        }
        case 3: b.resize(r.Below(b.size())); break;
        case 4: {
            const size_t at = r.Below(b.size()), n = std::min(b.size() - at, 1 + r.Below(256));
            b.erase(at, n);
            break;
        }
        case 5: {
            const size_t at = r.Below(b.size()), n = std::min(b.size() - at, 1 + r.Below(512));
            const std::string block = b.substr(at, n);
            for (size_t k = 0, times = 1 + r.Below(8); k < times; ++k)
                b.insert(r.Below(b.size()), block);
            break;
        }
        default: {
            std::string junk(1 + r.Below(64), '\0');
            for (char& ch : junk)
                ch = char(r.Next());
            b.insert(r.Below(b.size() + 1), junk);
            break;
        }
        }
    }
    return b;
}

struct Tally {
    int tried = 0, checked = 0, usable = 0;
    double slowest = 0;
    std::map<std::string, int> refusals;
};

long ResidentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6)) / 1024;
    return 0;
}

std::atomic<int64_t> g_started{0};  // when the current file began (ms since the epoch of Clock), 0 idle
std::string g_current;              // where the current input is kept

void Watch()
{
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const int64_t started = g_started.load();
        const int64_t now =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
        if (started && now - started > kHangSeconds * 1000) {
            std::fprintf(stderr, "fuzz_media: HANG on %s (kept)\n", g_current.c_str());
            _exit(3);
        }
        if (const long resident = ResidentMiB(); started && resident > kMostResidentMiB) {
            std::fprintf(stderr, "fuzz_media: %ld MiB on %s (kept)\n", resident, g_current.c_str());
            _exit(4);
        }
    }
}

std::string FirstSentence(const std::string& text)
{
    std::string first = text.substr(0, std::min(text.find_first_of(".:("), text.size()));
    while (!first.empty() && first.back() == ' ')
        first.pop_back();
    return first;
}

// The picture's whole path but the upload; true when it would be shown.
// `checked`: the look before decoding let it through to the decoder.
bool TryPicture(const std::string& path, const std::string& bytes, bool& checked, std::string& why)
{
    checked = CheckPictureBytes(bytes, nullptr, nullptr);
    PreparedPicture picture;
    return PreparePicture(path.c_str(), kLargestPictureSide, &picture, &why);
}

// The music check, the one place it is called: why the game refuses the
// file, or "" when the file goes on to its decoder.
std::string MusicRefusal(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0) {
        if (fd >= 0)
            close(fd);
        return "cannot open";
    }
    std::string why;
    ProbeMusicFile(fd, uint64_t(st.st_size), &why);
    close(fd);
    return why;
}

// The music's path: the check, then the player's window opens it and it
// plays to its end.
bool TryMusic(const std::string& path, bool& checked, std::string& why)
{
    why = MusicRefusal(path);
    checked = why.empty();
    if (!checked)
        return false;
    HWND mci = MCIWndCreateA(nullptr, nullptr, MCIWNDF_NOERRORDLG | MCIWNDF_NOTIFYMODE, path.c_str());
    if (!mci) {
        why = "no window";
        return false;
    }
    const bool playable = MCIWndCanPlay(mci);
    why = MCIWndGetErrorA(mci);
    if (playable && MCIWndPlay(mci) == 0) {
        while (MCIWndGetMode(mci) == MCI_MODE_PLAY)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        MCIWndGetPosition(mci);
    }
    MCIWndDestroy(mci);
    return playable;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SEEDS_FOLDER COUNT [RANDOM_SEED [KEEP_FOLDER [KINDS]]]\n", argv[0]);
        return 2;
    }
    const int count = std::atoi(argv[2]);
    Random random{argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1};
    // The seeds of each kind, by name so that a run is the same on any machine.
    const std::vector<MediaKind>& kinds = fuzz::MediaKinds();
    std::vector<std::vector<std::pair<std::string, std::string>>> seeds(kinds.size());  // name, bytes
    for (const auto& entry : fs::directory_iterator(argv[1])) {
        const std::string ext = entry.path().extension().string();
        for (size_t k = 0; k < kinds.size(); ++k)
            if (std::find(kinds[k].extensions.begin(), kinds[k].extensions.end(), ext) != kinds[k].extensions.end()) {
                std::ifstream in(entry.path(), std::ios::binary);
                std::ostringstream bytes;
                bytes << in.rdbuf();
                seeds[k].emplace_back(entry.path().filename().string(), bytes.str());
            }
    }
    const std::string wanted = argc > 5 ? "," + std::string(argv[5]) + "," : "";
    std::vector<size_t> present;
    for (size_t k = 0; k < kinds.size(); ++k) {
        std::sort(seeds[k].begin(), seeds[k].end());
        const bool asked = wanted.empty() || wanted.find("," + std::string(kinds[k].name) + ",") != std::string::npos;
        if (!seeds[k].empty() && asked)
            present.push_back(k);
    }
    if (present.empty())
        return 2;
    const std::string scratch = MakeProcessTempFolder("pv-fuzz");
    const std::string keep = argc > 4 ? argv[4] : scratch;
    if (scratch.empty() || (argc > 4 && !fs::is_directory(keep)))
        return 2;
    // Without a runtime folder the toolkit makes one of its own in /tmp.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) {
        const std::string run = scratch + "/run";
        if (mkdir(run.c_str(), 0700) == 0)
            setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
    }
    AfxInitToolkit(0, nullptr);
    std::thread(Watch).detach();

    std::map<size_t, Tally> tallies;
    for (int i = 0; i < count; ++i) {
        const size_t k = random.Of(present);
        const MediaKind& kind = kinds[k];
        const std::string& seed = random.Of(seeds[k]).second;
        std::string input = random.Below(2) ? fuzz::FieldMutated(seed, kind, random) : Mutated(seed, random);
        if (kind.fixChecksums && random.Below(8))
            kind.fixChecksums(input);
        // One input kept at a time: the one being tried.
        const std::string current = keep + "/current" + kind.extensions.front();
        if (!g_current.empty() && g_current != current)
            fs::remove(g_current);
        g_current = current;
        std::ofstream(g_current, std::ios::binary) << input;
        const auto begun = Clock::now();
        g_started = std::chrono::duration_cast<std::chrono::milliseconds>(begun.time_since_epoch()).count();
        std::string why;
        bool checked = false;
        const bool usable = kind.picture ? TryPicture(g_current, input, checked, why)
                                         : TryMusic(g_current, checked, why);
        g_started = 0;
        Tally& t = tallies[k];
        ++t.tried;
        t.checked += checked;
        t.usable += usable;
        if (!usable)
            ++t.refusals[FirstSentence(why)];
        t.slowest = std::max(t.slowest, std::chrono::duration<double>(Clock::now() - begun).count());
    }
    fs::remove(g_current);
    ShutdownSound();
    int total = 0;
    std::printf("fuzz_media: %d files, no crash, no hang, no file costing %ld MiB\n", count, kMostResidentMiB);
    for (const auto& [k, t] : tallies) {
        total += t.tried;
        std::printf("  %-5s %5d tried, %5d passed the check, %5d loaded or played, slowest %.3f s\n", kinds[k].name,
                    t.tried, t.checked, t.usable, t.slowest);
        for (const auto& [reason, n] : t.refusals)
            std::printf("          %5d  %s\n", n, reason.c_str());
    }
    fs::remove_all(scratch);
    return total == count ? 0 : 1;
}
