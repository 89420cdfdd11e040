/*
 * Builds a read-only SDL stream that shows a header made in memory followed by a body as one
 * seekable run of bytes. A Stream record hung on the SDL_RWops holds the header, the body's
 * length, the body it owns and the read position, and the size, seek and read callbacks all work
 * from it; close deletes it together with the SDL_RWops. DecoderStream picks the body: decoded
 * FLAC sound from FlacWavBody, or a FileBody that reads the file's own bytes shifted by `begin`.
 * Reads stop at header plus bodyBytes, whatever the file holds beyond.
 */
#include "decoder_stream.h"

#include "flac_wav.h"
#include "platform/regular_file.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace {

// The whole stream a decoder sees; `at` may lie past Size() after a seek, and reads there return
// 0.
struct Stream {
    std::string header;
    uint64_t bodyBytes = 0;
    std::unique_ptr<StreamBody> body;
    Sint64 at = 0;
    Sint64 Size() const { return Sint64(header.size() + bodyBytes); }
};

Stream* Of(SDL_RWops* rw) { return static_cast<Stream*>(rw->hidden.unknown.data1); }

// The bytes of the open file from `begin` on (within the size the file had
// when it was looked at: the stream's end), whatever the file holds later.
class FileBody : public StreamBody {
public:
    FileBody(int fd, uint64_t begin) : m_fd(fd), m_begin(begin) {}
    // The body owns the descriptor: destroying it, on close or on a failed make, closes the file.
    ~FileBody() override { close(m_fd); }
    size_t Read(uint64_t at, char* to, size_t n) override
    {
        size_t done = 0;
        // ReadAt may return fewer bytes than asked, so this loops; on 0 or an error it returns
        // what it has, so a short count means end or failure.
        while (done < n) {
            // The file offset is the body position shifted by `begin`: with begin 44, at 100 and
            // done 10 it reads from byte 154.
            const long long got = ReadAt(m_fd, to + done, n - done, m_begin + at + done);
            if (got <= 0)
                break;
            done += static_cast<size_t>(got);
        }
        return done;
    }

private:
    int m_fd;
    uint64_t m_begin;
};

}  // namespace

SDL_RWops* MakeDecoderStream(const std::string& header, uint64_t bodyBytes, std::unique_ptr<StreamBody> body)
{
    // A null body gives null; a body passed in is destroyed on return when no SDL_RWops can be
    // had.
    SDL_RWops* rw = body ? SDL_AllocRW() : nullptr;
    if (!rw)
        return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = new Stream{header, bodyBytes, std::move(body), 0};
    rw->size = [](SDL_RWops* r) -> Sint64 { return Of(r)->Size(); };
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
        Stream* s = Of(r);
        // Any whence other than SET or CUR counts from the end.
        const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s->at : s->Size();
        // Past the end is allowed, as in any file: reads there give nothing.
        if (base + offset < 0 || offset > INT64_MAX - base)
            return SDL_SetError("seek out of the file");
        return s->at = base + offset;
    };
    rw->read = [](SDL_RWops* r, void* out, size_t size, size_t count) -> size_t {
        Stream* s = Of(r);
        if (size == 0 || count == 0 || s->at >= s->Size())
            return 0;
        // Only whole items are read: size 4, count 10 and 6 bytes left give min(10, 1) * 4 = 4
        // bytes.
        const size_t want = std::min(count, static_cast<size_t>(s->Size() - s->at) / size) * size;
        char* to = static_cast<char*>(out);
        size_t done = 0;
        const size_t header = s->header.size();
        // The header part is copied from memory, the rest comes from the body at the position
        // minus the header: with a 44-byte header, at 40 and want 10, 4 bytes come from the header
        // and 6 from body byte 0.
        if (static_cast<size_t>(s->at) < header) {
            done = std::min(want, header - static_cast<size_t>(s->at));
            std::memcpy(to, s->header.data() + s->at, done);
        }
        if (done < want)
            done += s->body->Read(static_cast<uint64_t>(s->at) + done - header, to + done, want - done);
        s->at += static_cast<Sint64>(done);
        // A short body read still advances `at` by every byte it got, even when that is less than
        // a whole item.
        return done / size;
    };
    rw->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
    rw->close = [](SDL_RWops* r) -> int {
        delete Of(r);
        SDL_FreeRW(r);
        return 0;
    };
    return rw;
}

SDL_RWops* DecoderStream(int fd, const MusicStream& part)
{
    std::unique_ptr<StreamBody> body;
    if (part.decodedFlac)
        body = FlacWavBody(fd, part);
    else
        body = std::make_unique<FileBody>(fd, part.begin);
    // For decoded FLAC, begin and end count bytes of the decoded sound, not of the file.
    return MakeDecoderStream(part.header, part.end - part.begin, std::move(body));
}
