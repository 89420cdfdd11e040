// Private-profile files parsed once: the parsed form of a file is kept and
// used again until the file changes on disk, our own rewrites included.
#pragma once
#include "layer_only.h"
#include "profile_doc.h"
#include "profile_io.h"

#include <functional>
#include <memory>

namespace ini {

struct Loaded {
    ReadResult result = ReadResult::Missing;
    std::shared_ptr<const Document> doc;  // never null; empty unless result is Ok
    std::string problem;                  // why the file could not be read (Failed)
};

// The file as it is on disk now; a missing or unreadable file reads as empty.
// A file that cannot be read is reported once on standard error. The first
// load of a path also clears away stale temporary files of earlier rewrites.
Loaded LoadDocument(const char* path);

// The document loaded from path, to be changed: without a copy where nothing
// else holds it. Until StoreDocument the cache holds nothing for path.
std::shared_ptr<Document> TakeDocument(const char* path, std::shared_ptr<const Document> doc);

enum class Stored {
    Ok,
    TooLarge,  // larger than the largest file a load reads: never written (told once)
    Failed,    // the rewrite failed
};

// Replaces the file with doc in its normal form. The cache then holds what
// the new file reads back as: doc as readBack turns it, or, where readBack
// gives false, the new file parsed. When it fails the file is as it was and
// problem (optional) gets why.
Stored StoreDocument(const char* path, std::shared_ptr<Document> doc, const std::function<bool(Document&)>& readBack,
                     std::string* problem = nullptr);

// Says once on standard error that the file cannot be used, or a write of it
// was refused, and why.
void ReportProblem(const char* path, const std::string& what, const std::string& why);

// Says it on standard error, however often it was said before.
void TellProblem(const char* path, const std::string& what, const std::string& why);

// Why a document of that many bytes is not written.
std::string TooLargeToWrite();

}  // namespace ini
