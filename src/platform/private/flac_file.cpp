/*
 * Decodes a FLAC file one frame at a time through libFLAC's stream decoder, reading from an open
 * descriptor but never past a given size. Impl holds the read position, the stream information
 * caught by the metadata callback, and the format and samples of the last frame, which the write
 * callback copies out per channel. Open must come first: it reads the metadata and fails when no
 * STREAMINFO block appears. Next and Seek then put one frame into the state that Current and
 * Channel read, until the next call replaces it.
 */
#include "flac_file.h"

#include "platform/regular_file.h"

#include <FLAC/stream_decoder.h>

#include <algorithm>
#include <vector>

struct FlacFile::Impl {
    int fd = -1;
    uint64_t size = 0;
    uint64_t at = 0;
    FLAC__StreamDecoder* decoder = nullptr;
    bool haveInfo = false;
    Format stream;
    uint64_t total = 0;
    bool haveFrame = false;
    Frame frame;
    // One vector per channel, reused from frame to frame; it holds only the last frame delivered.
    std::vector<int32_t> samples[FLAC__MAX_CHANNELS];

    static Impl* Of(void* client) { return static_cast<Impl*>(client); }

    static FLAC__StreamDecoderReadStatus Read(const FLAC__StreamDecoder*, FLAC__byte buffer[], size_t* bytes,
                                              void* client)
    {
        Impl* f = Of(client);
        // Reads are cut at `size`: at or past it nothing is read and END_OF_STREAM is reported,
        // while a failed read aborts the decoder.
        const size_t want = f->at < f->size ? static_cast<size_t>(std::min<uint64_t>(*bytes, f->size - f->at)) : 0;
        const long long n = want ? ReadAt(f->fd, buffer, want, f->at) : 0;
        if (n < 0) {
            *bytes = 0;
            return FLAC__STREAM_DECODER_READ_STATUS_ABORT;
        }
        *bytes = static_cast<size_t>(n);
        f->at += static_cast<uint64_t>(n);
        return n == 0 ? FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM : FLAC__STREAM_DECODER_READ_STATUS_CONTINUE;
    }
    static FLAC__StreamDecoderSeekStatus Seek(const FLAC__StreamDecoder*, FLAC__uint64 offset, void* client)
    {
        Impl* f = Of(client);
        // A seek may land exactly at `size`, the end, but not beyond it.
        if (offset > f->size)
            return FLAC__STREAM_DECODER_SEEK_STATUS_ERROR;
        f->at = offset;
        return FLAC__STREAM_DECODER_SEEK_STATUS_OK;
    }
    static FLAC__StreamDecoderTellStatus Tell(const FLAC__StreamDecoder*, FLAC__uint64* offset, void* client)
    {
        *offset = Of(client)->at;
        return FLAC__STREAM_DECODER_TELL_STATUS_OK;
    }
    static FLAC__StreamDecoderLengthStatus Length(const FLAC__StreamDecoder*, FLAC__uint64* length, void* client)
    {
        *length = Of(client)->size;
        return FLAC__STREAM_DECODER_LENGTH_STATUS_OK;
    }
    static FLAC__bool Eof(const FLAC__StreamDecoder*, void* client) { return Of(client)->at >= Of(client)->size; }

    static FLAC__StreamDecoderWriteStatus Write(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                                const FLAC__int32* const buffer[], void* client)
    {
        Impl* f = Of(client);
        const FLAC__FrameHeader& h = frame->header;
        f->frame.format = Format{h.sample_rate, h.channels, h.bits_per_sample};
        f->frame.samples = h.blocksize;
        // The samples are copied because libFLAC's buffers are valid only during this callback; at
        // most FLAC__MAX_CHANNELS channels are kept.
        for (uint32_t c = 0; c < h.channels && c < FLAC__MAX_CHANNELS; ++c)
            f->samples[c].assign(buffer[c], buffer[c] + h.blocksize);
        f->haveFrame = true;
        return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
    }
    static void Metadata(const FLAC__StreamDecoder*, const FLAC__StreamMetadata* m, void* client)
    {
        Impl* f = Of(client);
        if (m->type != FLAC__METADATA_TYPE_STREAMINFO)
            return;
        const FLAC__StreamMetadata_StreamInfo& info = m->data.stream_info;
        f->stream = Format{info.sample_rate, info.channels, info.bits_per_sample};
        f->total = info.total_samples;
        f->haveInfo = true;
    }
    // Damaged frames are told here; libFLAC goes on with the next one.
    static void Error(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void*) {}

    // Runs the decoder until it has delivered a frame or cannot go on (each
    // step reads on: a lost sync is searched for in the next one).
    bool DecodeFrame()
    {
        haveFrame = false;
        while (!haveFrame) {
            // One step may read metadata or hunt for a lost sync without delivering a frame, hence
            // the loop; END_OF_STREAM, and the states from OGG_ERROR on (the error states and
            // UNINITIALIZED), end it, returning whether a frame arrived.
            if (!FLAC__stream_decoder_process_single(decoder))
                return false;
            const FLAC__StreamDecoderState state = FLAC__stream_decoder_get_state(decoder);
            if (state == FLAC__STREAM_DECODER_END_OF_STREAM || state >= FLAC__STREAM_DECODER_OGG_ERROR)
                return haveFrame;
        }
        return true;
    }
};

FlacFile::FlacFile(int fd, uint64_t size) : m_impl(std::make_unique<Impl>())
{
    m_impl->fd = fd;
    m_impl->size = size;
}

FlacFile::~FlacFile()
{
    if (m_impl->decoder)
        FLAC__stream_decoder_delete(m_impl->decoder);
}

bool FlacFile::Open()
{
    Impl& f = *m_impl;
    f.decoder = FLAC__stream_decoder_new();
    if (!f.decoder)
        return false;
    // The Impl address is the client data each callback gets; it stays valid because Impl lives on
    // the heap behind m_impl.
    if (FLAC__stream_decoder_init_stream(f.decoder, Impl::Read, Impl::Seek, Impl::Tell, Impl::Length, Impl::Eof,
                                         Impl::Write, Impl::Metadata, Impl::Error,
                                         &f) != FLAC__STREAM_DECODER_INIT_STATUS_OK)
        return false;
    // Succeeds only when the metadata held a STREAMINFO block.
    return FLAC__stream_decoder_process_until_end_of_metadata(f.decoder) && f.haveInfo;
}

const FlacFile::Format& FlacFile::Stream() const { return m_impl->stream; }
uint64_t FlacFile::TotalSamples() const { return m_impl->total; }

// Fails until Open has succeeded.
bool FlacFile::Next() { return m_impl->decoder && m_impl->haveInfo && m_impl->DecodeFrame(); }

bool FlacFile::Seek(uint64_t sample)
{
    Impl& f = *m_impl;
    if (!f.decoder || !f.haveInfo)
        return false;
    f.haveFrame = false;
    // seek_absolute decodes the frame that holds the target sample through Write, so success needs
    // both the seek and a frame delivered.
    if (FLAC__stream_decoder_seek_absolute(f.decoder, sample) && f.haveFrame)
        return true;
    // A failed seek leaves the decoder needing a flush before it reads on.
    if (FLAC__stream_decoder_get_state(f.decoder) == FLAC__STREAM_DECODER_SEEK_ERROR)
        FLAC__stream_decoder_flush(f.decoder);
    return false;
}

const FlacFile::Frame& FlacFile::Current() const { return m_impl->frame; }

// `c` must be below FLAC__MAX_CHANNELS; the pointer is valid only until the next Next or Seek.
const int32_t* FlacFile::Channel(uint32_t c) const { return m_impl->samples[c].data(); }
