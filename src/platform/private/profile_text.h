// Character sets of private-profile files. Callers pass and receive byte
// strings (the names of the player's files are bytes), and every byte comes
// back as it went in, whatever the file's encoding. Text is held as those
// bytes in between.
// - A file without a byte-order mark, or with the UTF-8 mark, holds the bytes
//   as they are; a rewrite keeps the mark.
// - A file in UTF-16 (LE or BE, with its mark or, told by its NULs, without)
//   holds the UTF-16 of the bytes read as UTF-8; a byte that is no part of
//   UTF-8 is held as the lone surrogate U+DC00 + byte, which reads back as
//   that byte. A rewrite keeps the byte order, and the mark or its absence.
#pragma once
#include "layer_only.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace ini {

enum class Encoding { Plain, Utf8, Utf16Le, Utf16Be, Utf16LeUnmarked, Utf16BeUnmarked };

bool IsUtf16(Encoding encoding);

// The encoding of a file's bytes, and the length of its byte-order mark. A
// file without a mark is UTF-16 when its NULs say so: in text of names and
// numbers most characters are ASCII, which UTF-16 holds with one NUL byte,
// always the high one. So at least a quarter of the units have a NUL on one
// side, and the other side has at most a sixteenth as many; a stray NUL in
// a file of bytes, or a file of NULs, is no UTF-16.
Encoding EncodingOf(std::string_view bytes, size_t& markLength);

// Whether the bytes are text in UTF-32 (LE or BE), which files are not read
// in: with its mark, or without one when every 4-byte unit is a code point
// (at most U+10FFFF, no surrogate) and at most a sixteenth of them are NUL.
// Text in any other encoding has bytes where UTF-32 has its NULs.
bool IsUtf32(std::string_view bytes);

// The byte-order mark a file in that encoding starts with (none for Plain
// and the unmarked ones).
std::string_view MarkOf(Encoding encoding);

// Bytes after the mark as text, into out (cleared first). Of UTF-16, an odd
// last byte is dropped, and a lone surrogate other than those above reads as
// U+FFFD. In Plain and UTF-8 files the text is the bytes, so the bytes of one
// line are the text of that line.
void DecodeText(std::string_view bytes, Encoding encoding, std::string& out);

// The length of the UTF-8 sequence at `at` (at < in.size()), with its code
// point in cp; 0 when no sequence starts there (a byte no sequence starts
// with, or a start that cannot go on: overlong forms, surrogates and values
// past U+10FFFF are no UTF-8).
size_t Utf8Sequence(std::string_view in, size_t at, uint32_t& cp);

// Text encoded, without a mark, added to the end of out.
void AppendEncoded(std::string& out, std::string_view text, Encoding encoding);

}  // namespace ini
