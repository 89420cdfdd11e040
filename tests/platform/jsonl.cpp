/*
 * Parses a single JSON text into a Json tree. ParseJson builds a Reader over the text, and
 * Document reads one value and then requires nothing but blanks after it. Value picks Object,
 * Array, String, Integer or a literal word from the first character, and Object and Array call
 * back into Value one level deeper, with nesting capped. Numbers must be integers, and strings
 * come out as bytes with no character above U+00FF. Any failure gives no value, plus an error
 * naming the first reason and the offset reached.
 */
#include "jsonl.h"

namespace {

// Reads one JSON text by recursive descent over a view of the caller's text. pos_ only moves
// forward, and error_ keeps the first failure.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<Json> Document(std::string& error)
    {
        Json value;
        // SkipBlanks runs only after a value parses, and anything left after it is trailing text.
        // For example, "1 2" parses 1 and then fails here at offset 2.
        if (Value(value, 0) && (SkipBlanks(), pos_ == text_.size()))
            return value;
        // The offset is where reading stopped, which need not be where the bad token began.
        error = (error_.empty() ? std::string("trailing text") : error_) + " at offset " + std::to_string(pos_);
        return std::nullopt;
    }

private:
    // Records the reason only if none is set yet, and always returns false so that callers can
    // write return Fail(...).
    bool Fail(const char* why)
    {
        if (error_.empty())
            error_ = why;
        return false;
    }

    // Only space, tab, newline and carriage return count as blanks.
    void SkipBlanks()
    {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    // Blanks are skipped before looking, so separators and closing brackets may follow whitespace.
    // On a mismatch, pos_ stays just after the blanks.
    bool Take(char c)
    {
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool Word(std::string_view word)
    {
        // A short or different spelling, such as "nul" or "True", fails here.
        if (text_.substr(pos_, word.size()) != word)
            return Fail("unknown word");
        pos_ += word.size();
        return true;
    }

    bool Value(Json& out, int depth)
    {
        // The outermost value is depth 0, so a value inside 65 enclosing arrays or objects fails.
        if (depth > 64)
            return Fail("nested too deeply");
        SkipBlanks();
        if (pos_ >= text_.size())
            return Fail("value expected");
        const char c = text_[pos_];
        if (c == '{')
            return Object(out, depth);
        if (c == '[')
            return Array(out, depth);
        if (c == '"') {
            out.type = Json::Type::String;
            return String(out.string);
        }
        if (c == '-' || (c >= '0' && c <= '9'))
            return Integer(out);
        if (c == 't' || c == 'f') {
            out.type = Json::Type::Bool;
            out.boolean = c == 't';
            return Word(c == 't' ? "true" : "false");
        }
        // Any other leading character ends up here and fails as an unknown word unless the text
        // reads null. This is also how "[1,]" fails, at the ']'.
        out.type = Json::Type::Null;
        return Word("null");
    }

    bool Object(Json& out, int depth)
    {
        out.type = Json::Type::Object;
        // Steps over the '{' that Value saw, then Take('}') accepts an empty object.
        ++pos_;
        if (Take('}'))
            return true;
        do {
            SkipBlanks();
            std::string name;
            // A trailing comma, as in {"a":1,}, fails here, because '}' is not a quoted name.
            if (pos_ >= text_.size() || text_[pos_] != '"')
                return Fail("member name expected");
            if (!String(name))
                return false;
            if (!Take(':'))
                return Fail("':' expected");
            Json value;
            if (!Value(value, depth + 1))
                return false;
            // Members keep their text order and duplicates are all kept; Find returns the first of
            // them.
            out.object.emplace_back(std::move(name), std::move(value));
        } while (Take(','));
        return Take('}') || Fail("'}' expected");
    }

    bool Array(Json& out, int depth)
    {
        out.type = Json::Type::Array;
        ++pos_;
        if (Take(']'))
            return true;
        do {
            Json value;
            if (!Value(value, depth + 1))
                return false;
            out.array.push_back(std::move(value));
        } while (Take(','));
        return Take(']') || Fail("']' expected");
    }

    bool Integer(Json& out)
    {
        out.type = Json::Type::Int;
        // A leading '-' comes before the digits. "-" alone fails with "digits expected", and "1.5"
        // or "1e3" fails after its digits.
        const bool negative = text_[pos_] == '-';
        if (negative)
            ++pos_;
        const size_t start = pos_;
        uint64_t magnitude = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            magnitude = magnitude * 10 + static_cast<uint64_t>(text_[pos_] - '0');
            // The check follows each digit, so any accepted magnitude is at most 2^62, and the
            // cast and negation below fit in int64.
            if (magnitude > (uint64_t(1) << 62))
                return Fail("number too large");
            ++pos_;
        }
        if (pos_ == start)
            return Fail("digits expected");
        if (pos_ < text_.size() && (text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E'))
            return Fail("only integers are supported");
        out.integer = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
        return true;
    }

    bool Hex4(uint32_t& out)
    {
        // The bounds check makes sure all four characters exist before any is read. Upper- and
        // lowercase hex digits give a value from 0 to 0xFFFF.
        if (pos_ + 4 > text_.size())
            return Fail("short \\u escape");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            out <<= 4;
            if (c >= '0' && c <= '9')
                out |= static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                out |= static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                out |= static_cast<uint32_t>(c - 'A' + 10);
            else
                return Fail("bad \\u escape");
        }
        return true;
    }

    // A character written as raw UTF-8 in the JSON text.
    bool Utf8(uint32_t& out)
    {
        const unsigned char lead = text_[pos_++];
        // The lead byte sets the count of continuation bytes: 0xC0 to 0xDF one, 0xE0 to 0xEF two,
        // 0xF0 and up three. A lone continuation byte, 0x80 to 0xBF, fails.
        int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        if (more < 0)
            return Fail("bad UTF-8");
        // The mask keeps the lead byte's payload bits. For "é" as C3 A9: C3 & 0x1F = 3, then (3 <<
        // 6) | (A9 & 0x3F) = 0xE9.
        out = lead & (0x3F >> more);
        for (; more > 0; --more) {
            if (pos_ >= text_.size() || (static_cast<unsigned char>(text_[pos_]) & 0xC0) != 0x80)
                return Fail("bad UTF-8");
            out = (out << 6) | (static_cast<unsigned char>(text_[pos_++]) & 0x3F);
        }
        return true;
    }

    bool String(std::string& out)
    {
        // Skips the opening quote, which callers have already checked is there.
        ++pos_;
        for (;;) {
            if (pos_ >= text_.size())
                return Fail("unterminated string");
            const char c = text_[pos_];
            uint32_t code = 0;
            if (c == '"') {
                ++pos_;
                return true;
            }
            // Raw bytes below 0x20 must be written as escapes.
            if (static_cast<unsigned char>(c) < 0x20)
                return Fail("control character in string");
            if (c == '\\') {
                if (++pos_ >= text_.size())
                    return Fail("unterminated escape");
                const char e = text_[pos_++];
                switch (e) {
                case '"': code = '"'; break;
                case '\\': code = '\\'; break;
                case '/': code = '/'; break;
                case 'b': code = '\b'; break;
                case 'f': code = '\f'; break;
                case 'n': code = '\n'; break;
                case 'r': code = '\r'; break;
                case 't': code = '\t'; break;
                case 'u':
                    if (!Hex4(code))
                        return false;
                    break;
                default: return Fail("unknown escape");
                }
            } else if (static_cast<unsigned char>(c) >= 0x80) {
                if (!Utf8(code))
                    return false;
            } else {
                code = static_cast<unsigned char>(c);
                ++pos_;
            }
            if (code > 0xFF)
                return Fail("character above U+00FF in a byte string");
            out += static_cast<char>(code);
        }
    }

    // A view of the caller's text, which must outlive the Reader; ParseJson keeps it alive for the
    // whole call.
    std::string_view text_;
    size_t pos_ = 0;
    std::string error_;
};

}  // namespace

// Scans the object members in order and returns the first with that name, or nullptr when none
// matches.
const Json* Json::Find(std::string_view name) const
{
    for (const auto& [key, value] : object) {
        if (key == name)
            return &value;
    }
    return nullptr;
}

// A new temporary Reader for each call, so parses share no state; error is written only on
// failure.
std::optional<Json> ParseJson(std::string_view text, std::string& error) { return Reader(text).Document(error); }
