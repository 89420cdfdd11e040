/*
 * Gathers load problems in one process-wide report between Begin and End calls, then turns them
 * into a single message. Begin and End add and remove a list's name in a multiset, so a name begun
 * twice needs two Ends, and Take builds nothing while any name remains. Note keeps the first
 * reason given for each path, and NoteLine drops exact repeats. Take resets everything once it has
 * built the message.
 */
#include "gfx/load_report.h"

#include <map>
#include <set>
#include <vector>

namespace load_report {
namespace {

constexpr size_t kNamed = 12;  // files named in full; the rest are counted

struct Report {
    std::multiset<std::string> loading;
    std::vector<std::pair<std::string, std::string>> files;
    std::set<std::string> named;
    std::vector<std::string> lines;
};

Report& TheReport()
{
    // Never destroyed, so calls made during static destruction still find the report.
    static Report* report = new Report;
    return *report;
}

}  // namespace

// A null name is stored as "", so Begin(nullptr) pairs with End(nullptr).
void Begin(const char* list) { TheReport().loading.insert(list ? list : ""); }

void Note(const std::string& path, const std::string& why)
{
    Report& r = TheReport();
    // A path seen before is ignored, keeping its first reason; files keeps the order of the first
    // notes.
    if (r.named.insert(path).second)
        r.files.emplace_back(path, why);
}

void NoteLine(const std::string& line)
{
    Report& r = TheReport();
    for (const std::string& known : r.lines)
        if (known == line)
            return;
    r.lines.push_back(line);
}

void End(const char* list)
{
    Report& r = TheReport();
    // Erasing through the iterator removes one occurrence; erase by key would remove every one.
    const auto it = r.loading.find(list ? list : "");
    if (it != r.loading.end())
        r.loading.erase(it);
}

bool Gathering() { return !TheReport().loading.empty(); }

std::string Take()
{
    Report& r = TheReport();
    // The report is not reset here, so its notes wait for the last list to end.
    if (!r.loading.empty() || (r.files.empty() && r.lines.empty()))
        return "";
    std::string text;
    for (const std::string& line : r.lines)
        text += line + "\n";
    if (!r.files.empty()) {
        const bool one = r.files.size() == 1;
        if (!text.empty())
            text += "\n";
        text += one ? "This file of your lists cannot be used now:\n"
                    : "These " + std::to_string(r.files.size()) + " files of your lists cannot be used now:\n";
        // With 15 files, the first 12 are named, followed by "... and 3 more."
        for (size_t i = 0; i < r.files.size() && i < kNamed; ++i)
            text += "\n" + r.files[i].first + "\n    " + r.files[i].second;
        if (r.files.size() > kNamed)
            text += "\n\n... and " + std::to_string(r.files.size() - kNamed) + " more.";
        text += one ? "\n\nIt stays in its list and is tried again at the next start."
                    : "\n\nThey stay in the lists and are tried again at the next start.";
    }
    r = Report();
    return text;
}

}  // namespace load_report
