/*
 * Keeps, per file path, the writes that could not be stored, in one process-wide map under a
 * mutex. KeepUnsaved appends a failed rewrite's changes and prunes them with DropReplaced.
 * WithUnsaved lays the kept changes over a freshly loaded document and caches the result until
 * either the changes or the document differ. ForgetUnsaved drops a path once its file holds
 * everything, while FilesWithUnsaved and TellUnsavedLost list and report what remains.
 */
#include "profile_unsaved.h"

#include "profile_cache.h"

#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <unistd.h>
#include <utility>

namespace ini {
namespace {

struct Unsaved {
    // Records the process that last stored changes here; a child made by fork inherits the entry
    // with its parent's id, which FilesWithUnsaved uses to leave it out.
    pid_t keptBy = getpid();
    std::vector<Change> changes;
    std::string problem;
    // The last document the changes were made on, and the result.
    std::shared_ptr<const Document> base;
    std::shared_ptr<const Document> merged;
};

struct Files {
    std::mutex lock;
    std::map<std::string, Unsaved> byPath;
};

Files& TheFiles()
{
    // Allocated once and never deleted, so the map stays usable while static objects are destroyed
    // at exit.
    static Files* files = new Files;
    return *files;
}

}  // namespace

// Example: [set [s] k=1, remove [s] k, set [s] k=2] is walked backwards; the last set is recorded,
// the removal is kept since it has no value, and the first set is dropped, leaving [remove [s] k,
// set [s] k=2]. The survivors keep their order.
void DropReplaced(std::vector<Change>& changes)
{
    // A set of a key survives only when no later set of the same key follows.
    std::set<std::pair<std::string, std::string>> setLater;
    std::vector<bool> keep(changes.size(), true);
    for (size_t i = changes.size(); i-- > 0;) {
        const Change& change = changes[i];
        if (change.key && change.value && !setLater.emplace(change.section, *change.key).second)
            keep[i] = false;
    }
    size_t kept = 0;
    for (size_t i = 0; i < changes.size(); ++i) {
        if (!keep[i])
            continue;
        if (kept != i)
            changes[kept] = std::move(changes[i]);
        ++kept;
    }
    changes.resize(kept);
}

std::vector<Change> UnsavedChanges(const std::string& path)
{
    Files& files = TheFiles();
    std::lock_guard<std::mutex> guard(files.lock);
    const auto it = files.byPath.find(path);
    return it == files.byPath.end() ? std::vector<Change>() : it->second.changes;
}

std::string UnsavedProblem(const std::string& path)
{
    Files& files = TheFiles();
    std::lock_guard<std::mutex> guard(files.lock);
    const auto it = files.byPath.find(path);
    return it == files.byPath.end() ? std::string() : it->second.problem;
}

void KeepUnsaved(const std::string& path, const std::vector<Change>& changes, const std::string& problem)
{
    bool tell = false;
    {
        Files& files = TheFiles();
        std::lock_guard<std::mutex> guard(files.lock);
        Unsaved& unsaved = files.byPath[path];
        unsaved.keptBy = getpid();
        // A new entry starts with an empty problem, so the first failure with a non-empty reason
        // is told, and so is each change of reason.
        tell = unsaved.problem != problem;
        unsaved.problem = problem;
        unsaved.changes.insert(unsaved.changes.end(), changes.begin(), changes.end());
        DropReplaced(unsaved.changes);
        // The kept changes have grown, so the cached merge is cleared and the next WithUnsaved
        // rebuilds it.
        unsaved.base.reset();
        unsaved.merged.reset();
    }
    // Told after the lock is released, so TellProblem does not run while holding it.
    if (tell)
        TellProblem(path.c_str(), "is not saved", problem);
}

void ForgetUnsaved(const std::string& path)
{
    Files& files = TheFiles();
    std::lock_guard<std::mutex> guard(files.lock);
    files.byPath.erase(path);
}

std::vector<std::string> FilesWithUnsaved()
{
    Files& files = TheFiles();
    std::lock_guard<std::mutex> guard(files.lock);
    std::vector<std::string> paths;
    for (const auto& [path, unsaved] : files.byPath)
        if (unsaved.keptBy == getpid())
            paths.push_back(path);
    return paths;
}

void TellUnsavedLost(const std::string& path)
{
    // Copied so that the printing runs after the lock is released.
    Unsaved lost;
    {
        Files& files = TheFiles();
        std::lock_guard<std::mutex> guard(files.lock);
        const auto it = files.byPath.find(path);
        if (it == files.byPath.end())
            return;
        lost = it->second;
    }
    const char* program = program_invocation_short_name;
    std::fprintf(stderr, "%s: %s is not saved: %s; these changes are lost:\n", program, path.c_str(),
                 lost.problem.c_str());
    for (const Change& change : lost.changes) {
        if (!change.key)
            std::fprintf(stderr, "%s:   [%s] removed\n", program, change.section.c_str());
        else if (!change.value)
            std::fprintf(stderr, "%s:   [%s] %s removed\n", program, change.section.c_str(), change.key->c_str());
        else
            std::fprintf(stderr, "%s:   [%s] %s=%s\n", program, change.section.c_str(), change.key->c_str(),
                         change.value->c_str());
    }
}

std::shared_ptr<const Document> WithUnsaved(const std::string& path, std::shared_ptr<const Document> doc)
{
    Files& files = TheFiles();
    std::lock_guard<std::mutex> guard(files.lock);
    const auto it = files.byPath.find(path);
    if (it == files.byPath.end())
        return doc;
    Unsaved& unsaved = it->second;
    // The merge is cached per document pointer: a new load recomputes it, and a repeated one
    // reuses it. doc must not be null when path has kept changes.
    if (unsaved.base != doc || !unsaved.merged) {
        auto merged = std::make_shared<Document>(*doc);
        for (const Change& change : unsaved.changes)
            MakeChange(*merged, change);
        unsaved.base = std::move(doc);
        unsaved.merged = std::move(merged);
    }
    return unsaved.merged;
}

}  // namespace ini
