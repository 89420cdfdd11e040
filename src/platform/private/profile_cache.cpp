/*
 * Keeps the parsed documents of up to four recently used paths under one mutex, and hands them out
 * again while the file on disk still holds the same bytes. LoadDocument reuses an entry when the
 * file's stamp is unchanged and older than the coarse clock tick at which it was last seen, or
 * when size and hash of the bytes match; otherwise it reads, parses and puts the result first.
 * TakeDocument drops the path's entry and gives a writable document, and StoreDocument writes it
 * and records what the new file reads as. Each distinct problem is printed once.
 */
#include "profile_cache.h"

#include "platform/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <set>
#include <string_view>
#include <vector>

namespace ini {
namespace {

struct Entry {
    std::string path;
    FileStamp stamp;
    // The coarse clock before the file was last seen: a change within the
    // same clock tick can leave size and times as they were, so while the
    // file's times are not older than this, its bytes are compared again.
    timespec seen{};
    uint64_t size = 0;
    uint64_t hash = 0;
    std::shared_ptr<const Document> doc;
};

// A fifth path pushes out the least recently used entry, at the back.
constexpr size_t kEntries = 4;

struct Cache {
    std::mutex lock;
    std::vector<Entry> entries;  // most recently used first
    std::set<std::string> swept;
    std::set<std::string> reported;
};

Cache& TheCache()
{
    static Cache* cache = new Cache;
    return *cache;
}

timespec CoarseNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}

bool Before(int64_t sec, int64_t nsec, const timespec& t)
{
    return sec < t.tv_sec || (sec == t.tv_sec && nsec < t.tv_nsec);
}

bool Settled(const Entry& e)
{
    // Both the modified and the changed time must be older than seen; times in or after the tick
    // of the last look send the load on to compare bytes.
    return Before(e.stamp.modifiedSec, e.stamp.modifiedNsec, e.seen) &&
           Before(e.stamp.changedSec, e.stamp.changedNsec, e.seen);
}

uint64_t HashOf(std::string_view bytes) { return HashBytes(bytes.data(), bytes.size()); }

const std::shared_ptr<const Document>& EmptyDocument()
{
    // One shared pointer for every empty result, so TakeDocument can tell it apart by comparison
    // and copies it rather than handing it out to be changed.
    static const auto* empty = new std::shared_ptr<const Document>(std::make_shared<Document>());
    return *empty;
}

Entry* Find(Cache& cache, const std::string& path)
{
    auto it = std::find_if(cache.entries.begin(), cache.entries.end(), [&](const Entry& e) { return e.path == path; });
    if (it == cache.entries.end())
        return nullptr;
    // Moves the entry to the front, keeping the others in order: finding C in [A, B, C] gives [C,
    // A, B]. The pointer holds until entries next changes.
    std::rotate(cache.entries.begin(), it, it + 1);
    return &cache.entries.front();
}

void Forget(Cache& cache, const std::string& path)
{
    std::erase_if(cache.entries, [&](const Entry& e) { return e.path == path; });
}

Entry& Remember(Cache& cache, Entry entry)
{
    Forget(cache, entry.path);
    cache.entries.insert(cache.entries.begin(), std::move(entry));
    if (cache.entries.size() > kEntries)
        cache.entries.pop_back();
    return cache.entries.front();
}

void ReportLocked(Cache& cache, const char* path, const std::string& what, const std::string& why)
{
    // The three parts joined by newlines are one key; a failed insert means the same problem was
    // printed before.
    if (cache.reported.insert(std::string(path) + '\n' + what + '\n' + why).second)
        TellProblem(path, what, why);
}

}  // namespace

void TellProblem(const char* path, const std::string& what, const std::string& why)
{
    std::fprintf(stderr, "%s: %s %s: %s\n", program_invocation_short_name, path, what.c_str(), why.c_str());
}

void ReportProblem(const char* path, const std::string& what, const std::string& why)
{
    Cache& cache = TheCache();
    std::lock_guard<std::mutex> guard(cache.lock);
    ReportLocked(cache, path, what, why);
}

std::string TooLargeToWrite() { return "it would grow " + TooLargePhrase(kMaxFileSize); }

Loaded LoadDocument(const char* path)
{
    if (!path)
        return {ReadResult::Missing, EmptyDocument(), {}};
    Cache& cache = TheCache();
    std::lock_guard<std::mutex> guard(cache.lock);
    const std::string key = path;
    if (cache.swept.insert(key).second)
        RemoveStaleTemporaryFiles(path);
    // Taken before the file is stamped or read, so seen is never later than the read.
    const timespec now = CoarseNow();
    Entry* known = Find(cache, key);
    FileStamp stamp;
    if (known && StampOf(path, stamp)) {
        if (stamp == known->stamp && Settled(*known))
            return {ReadResult::Ok, known->doc, {}};
        // Changed, or changed too recently to tell: the same bytes need no parse.
        uint64_t hash = 0;
        // A failing HashFile falls through to a full read; equal bytes renew stamp and seen, so a
        // later load can stop at the stamp once it is settled.
        if (stamp.size == known->size && HashFile(path, hash) && hash == known->hash) {
            known->stamp = stamp;
            known->seen = now;
            return {ReadResult::Ok, known->doc, {}};
        }
    }

    std::string bytes, problem;
    const ReadResult result = ReadWholeFile(path, bytes, &stamp, &problem);
    if (result != ReadResult::Ok) {
        // The entry goes whatever went wrong; only Failed is printed, a missing file is not.
        Forget(cache, key);
        if (result == ReadResult::Failed)
            ReportLocked(cache, path, "is ignored", problem);
        return {result, EmptyDocument(), problem};
    }
    Entry entry{key, stamp, now, bytes.size(), HashOf(bytes), std::make_shared<const Document>(Parse(bytes))};
    return {ReadResult::Ok, Remember(cache, std::move(entry)).doc, {}};
}

std::shared_ptr<Document> TakeDocument(const char* path, std::shared_ptr<const Document> doc)
{
    Cache& cache = TheCache();
    std::lock_guard<std::mutex> guard(cache.lock);
    Forget(cache, path);
    // With the cache entry gone, a count of 1 means only this argument holds the document, which
    // may then be changed in place without a copy.
    if (doc.use_count() == 1 && doc != EmptyDocument())
        return std::const_pointer_cast<Document>(doc);
    return std::make_shared<Document>(*doc);
}

Stored StoreDocument(const char* path, std::shared_ptr<Document> doc, const std::function<bool(Document&)>& readBack,
                     std::string* problem)
{
    const std::string bytes = Serialize(*doc);
    Cache& cache = TheCache();
    if (bytes.size() > kMaxFileSize) {
        // Every later load would ignore such a file.
        std::lock_guard<std::mutex> guard(cache.lock);
        Forget(cache, path);
        ReportLocked(cache, path, "is not written", TooLargeToWrite());
        return Stored::TooLarge;
    }
    // When readBack cannot bring doc to what the file reads as, the bytes just made are parsed
    // instead.
    if (!readBack(*doc))
        *doc = Parse(bytes);
    std::lock_guard<std::mutex> guard(cache.lock);
    const timespec before = CoarseNow();
    if (!ReplaceWholeFile(path, bytes, problem)) {
        Forget(cache, path);
        return Stored::Failed;
    }
    // Seen before it was written: the next load compares the bytes once.
    Entry entry{path, {}, before, bytes.size(), HashOf(bytes), std::move(doc)};
    if (StampOf(path, entry.stamp))
        Remember(cache, std::move(entry));
    else
        Forget(cache, path);
    return Stored::Ok;
}

}  // namespace ini
