// Character sets of private-profile files. Callers pass and receive byte
// strings (the names of the player's files are bytes), and every byte comes
// back as it went in, whatever the file's encoding. Text is held as those
// bytes in between.
// - A file without a byte-order mark, or with the UTF-8 mark, holds the bytes
//   as they are; a rewrite keeps the mark.
// - A file with a UTF-16 mark (LE or BE) holds the UTF-16 of the bytes read as
//   UTF-8; a byte that is no part of UTF-8 is held as the lone surrogate
//   U+DC00 + byte, which reads back as that byte.
#pragma once
#include "layer_only.h"
#include <string>
#include <string_view>

namespace ini {

enum class Encoding { Plain, Utf8, Utf16Le, Utf16Be };

// The encoding a file's byte-order mark names, and the mark's length in bytes.
Encoding EncodingOf(std::string_view bytes, size_t& markLength);

// The byte-order mark a file in that encoding starts with (none for Plain).
std::string_view MarkOf(Encoding encoding);

// Bytes after the mark as text, into out (cleared first). Of UTF-16, an odd
// last byte is dropped, and a lone surrogate other than those above reads as
// U+FFFD. In Plain and UTF-8 files the text is the bytes, so the bytes of one
// line are the text of that line.
void DecodeText(std::string_view bytes, Encoding encoding, std::string& out);

// Text encoded, without a mark, added to the end of out.
void AppendEncoded(std::string& out, std::string_view text, Encoding encoding);

}  // namespace ini
