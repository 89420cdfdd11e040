// Writes of a private-profile file that no rewrite could store yet (the file
// or its folder read-only, the disk full): they are kept, reads of the file
// see them, and the next rewrite of the file stores them with its own.
#pragma once
#include "layer_only.h"
#include "profile_doc.h"
#include "profile_edit.h"

#include <memory>
#include <string>
#include <vector>

namespace ini {

// The writes of path that its file lacks, in order; none when every write
// reached it.
std::vector<Change> UnsavedChanges(const std::string& path);

// Why the last rewrite of path failed, while writes of it are unsaved; empty
// otherwise.
std::string UnsavedProblem(const std::string& path);

// A rewrite of path failed for that reason: its changes are kept after those
// kept before. The first failure after writes reached the file, and a failure
// for another reason, are told on standard error.
void KeepUnsaved(const std::string& path, const std::vector<Change>& changes, const std::string& problem);

// The file holds every write now.
void ForgetUnsaved(const std::string& path);

// The files with writes this process kept (not those a child inherited
// from its parent), in the order of their paths.
std::vector<std::string> FilesWithUnsaved();

// Says on standard error, at the end, that the file lacks its unsaved
// writes and why: one line, then one line for each write.
void TellUnsavedLost(const std::string& path);

// doc, which a load of path gave, with the unsaved writes of path made on it;
// doc itself when there are none.
std::shared_ptr<const Document> WithUnsaved(const std::string& path, std::shared_ptr<const Document> doc);

// Drops every set of a key that a later set of the same key (section and key
// named byte for byte alike) replaces, in one pass.
void DropReplaced(std::vector<Change>& changes);

}  // namespace ini
