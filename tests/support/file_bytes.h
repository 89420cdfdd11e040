// A file's bytes as they are on disk, for tests that look at what was written.
#pragma once
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

// The whole file, or nothing when it cannot be opened.
inline std::optional<std::string> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
