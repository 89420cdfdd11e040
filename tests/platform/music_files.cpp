/*
 * Renders test audio entirely in memory: the PCM from SinePcm becomes Ogg Vorbis or FLAC,
 * EncodeFlac builds FLAC of a chosen channel count, sample size, rate and block size from a 440 Hz
 * sine, and SilentMp3 writes bare MPEG frames. Encoders hand their output to callbacks that append
 * to a std::string, and the encoding functions answer an empty string when the encoder fails. The
 * rest take such bytes apart or rewrite them. STREAMINFO bits are patched in place. A libFLAC
 * decoder is driven over the bytes through the shared FrameWalk state to record frame offsets.
 * Beginning-of-stream Ogg pages are rewritten and given new checksums. Raw packets can be wrapped
 * in a fresh Ogg stream.
 */
#include "platform/music_files.h"

#include "support/wav_file.h"

#include <FLAC/stream_decoder.h>
#include <FLAC/stream_encoder.h>
#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Reads the PCM two bytes at a time as int16_t in host order and divides by 32768, which maps
// -32768..32767 onto -1.0 up to just under 1.0, the float range the Vorbis analysis buffer takes.
std::vector<float> SineSamples(int ms)
{
    const std::string pcm = SinePcm(ms);
    std::vector<float> out(pcm.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        int16_t v;
        std::memcpy(&v, pcm.data() + 2 * i, 2);
        out[i] = v / 32768.0f;
    }
    return out;
}

// An Ogg page is its header bytes followed by its body bytes, so appending both in that order
// gives the page as it lies in a file.
void AppendPage(std::string& out, const ogg_page& page)
{
    out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
}

// libFLAC's write callback: the client pointer is the std::string passed to init_stream, and every
// chunk the encoder emits is appended to it in order.
FLAC__StreamEncoderWriteStatus CollectFlac(const FLAC__StreamEncoder*, const FLAC__byte buffer[], size_t bytes,
                                           uint32_t, uint32_t, void* out)
{
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(buffer), bytes);
    return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
}

}  // namespace

std::string SineOgg(int ms) { return SineOggLink(ms, 1); }

std::string SineOggLink(int ms, int serial)
{
    const std::vector<float> samples = SineSamples(ms);
    vorbis_info info;
    vorbis_info_init(&info);
    // Mono at kWavRate with VBR quality 0.1. If setup fails, only the info struct has been
    // initialised, so only it is cleared before returning the empty string.
    if (vorbis_encode_init_vbr(&info, 1, kWavRate, 0.1f) != 0) {
        vorbis_info_clear(&info);
        return "";
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    std::string out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // The three header packets are flushed onto their own pages before any audio packet goes in,
    // so audio starts on a fresh page as Ogg Vorbis requires.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page))
        AppendPage(out, page);

    float** buffer = vorbis_analysis_buffer(&dsp, int(samples.size()));
    // Mono, so all samples go into channel 0 of the analysis buffer.
    std::memcpy(buffer[0], samples.data(), samples.size() * sizeof(float));
    vorbis_analysis_wrote(&dsp, int(samples.size()));
    // Writing zero samples marks the end of input, so blockout drains every remaining block and
    // the last packet carries end-of-stream.
    vorbis_analysis_wrote(&dsp, 0);
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page))
                AppendPage(out, page);
        }
    }
    // pageout only emits full pages, so a final flush writes whatever audio is still buffered.
    while (ogg_stream_flush(&stream, &page))
        AppendPage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::string SineFlac(int ms)
{
    const std::string pcm = SinePcm(ms);
    // The 16-bit samples are widened to FLAC__int32. With one channel, the sample count is also
    // the frame count given to process_interleaved.
    std::vector<FLAC__int32> samples(pcm.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        int16_t v;
        std::memcpy(&v, pcm.data() + 2 * i, 2);
        samples[i] = v;
    }
    std::string out;
    FLAC__StreamEncoder* encoder = FLAC__stream_encoder_new();
    FLAC__stream_encoder_set_channels(encoder, 1);
    FLAC__stream_encoder_set_bits_per_sample(encoder, 16);
    FLAC__stream_encoder_set_sample_rate(encoder, kWavRate);
    // Only a write callback is given, so the encoder cannot seek back to rewrite STREAMINFO. The
    // estimate puts the sample count into the header written at the start.
    FLAC__stream_encoder_set_total_samples_estimate(encoder, samples.size());
    bool ok = FLAC__stream_encoder_init_stream(encoder, CollectFlac, nullptr, nullptr, nullptr, &out) ==
              FLAC__STREAM_ENCODER_INIT_STATUS_OK;
    ok = ok && FLAC__stream_encoder_process_interleaved(encoder, samples.data(), uint32_t(samples.size()));
    // finish is called before ok is tested, so the encoder is finalised even after a failed init
    // or process, and its result still counts.
    ok = FLAC__stream_encoder_finish(encoder) && ok;
    FLAC__stream_encoder_delete(encoder);
    return ok ? out : "";
}

std::string EncodeFlac(const FlacSpec& spec)
{
    // The product is formed in 64 bits so a large rate times ms cannot overflow. With the
    // defaults, 22050 * 300 / 1000 = 6615 frames.
    const size_t frames = size_t(uint64_t(spec.rate) * uint64_t(spec.ms) / 1000);
    std::vector<FLAC__int32> samples(frames * spec.channels);
    // Scales the WAV amplitude by 2^(bits-16). For example, 24 bits multiplies it by 256 and 8
    // bits divides it by 256, so the level relative to full scale stays the same.
    const double amplitude = kWavAmplitude * std::ldexp(1.0, int(spec.bits) - 16);
    for (size_t i = 0; i < frames; ++i) {
        const double v = amplitude * std::sin(2.0 * M_PI * 440.0 * double(i) / spec.rate);
        for (uint32_t c = 0; c < spec.channels; ++c)
            samples[i * spec.channels + c] = FLAC__int32(std::lround(v));
    }
    std::string out;
    FLAC__StreamEncoder* encoder = FLAC__stream_encoder_new();
    FLAC__stream_encoder_set_streamable_subset(encoder, false);  // any rate and sample size
    FLAC__stream_encoder_set_channels(encoder, spec.channels);
    FLAC__stream_encoder_set_bits_per_sample(encoder, spec.bits);
    FLAC__stream_encoder_set_sample_rate(encoder, spec.rate);
    // The block size sets how many samples each FLAC frame holds, which is what FlacFrameBounds
    // later counts frames by.
    FLAC__stream_encoder_set_blocksize(encoder, spec.blockSize);
    FLAC__stream_encoder_set_total_samples_estimate(encoder, frames);
    bool ok = FLAC__stream_encoder_init_stream(encoder, CollectFlac, nullptr, nullptr, nullptr, &out) ==
              FLAC__STREAM_ENCODER_INIT_STATUS_OK;
    ok = ok && FLAC__stream_encoder_process_interleaved(encoder, samples.data(), uint32_t(frames));
    ok = FLAC__stream_encoder_finish(encoder) && ok;
    FLAC__stream_encoder_delete(encoder);
    return ok ? out : "";
}

// Requires the file to begin with "fLaC" and then STREAMINFO, at least 42 bytes. Only the low
// `width` bits of the stored value are written, most significant first.
void SetStreamInfo(std::string& flac, StreamInfoField field, uint64_t value)
{
    // Bit offsets within the block's 34 bytes, after "fLaC" and the block's header.
    struct Place {
        int bit, width;
        uint64_t stored;
    };
    // Channels and bits per sample are stored minus one. For example, Channels 2 stores 1 in 3
    // bits, and its first bit is absolute bit 64+100 = 164, which is byte 20 with mask 0x08.
    const Place place = field == StreamInfoField::Rate       ? Place{80, 20, value}
                        : field == StreamInfoField::Channels ? Place{100, 3, value - 1}
                        : field == StreamInfoField::Bits     ? Place{103, 5, value - 1}
                                                             : Place{108, 36, value};
    for (int i = 0; i < place.width; ++i) {
        // The 8 * 8 skips 64 bits: the 4-byte "fLaC" marker and the 4-byte metadata block header.
        const int bit = 8 * 8 + place.bit + i;
        const bool on = (place.stored >> (place.width - 1 - i)) & 1;
        char& byte = flac[size_t(bit / 8)];
        const char mask = char(0x80 >> (bit % 8));
        byte = on ? char(byte | mask) : char(byte & ~mask);
    }
}

namespace {

// Shared between the decoder callbacks through the client pointer. `at` is the read offset into
// `bytes`, and `starts` collects frame offsets.
struct FrameWalk {
    const std::string* bytes = nullptr;
    size_t at = 0;
    FLAC__StreamDecoder* decoder = nullptr;
    std::vector<size_t> starts;
};

FLAC__StreamDecoderReadStatus WalkRead(const FLAC__StreamDecoder*, FLAC__byte buffer[], size_t* n, void* client)
{
    auto* w = static_cast<FrameWalk*>(client);
    *n = std::min(*n, w->bytes->size() - w->at);
    std::memcpy(buffer, w->bytes->data() + w->at, *n);
    w->at += *n;
    return *n ? FLAC__STREAM_DECODER_READ_STATUS_CONTINUE : FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM;
}

// The tell callback is what lets get_decode_position report byte offsets, so it reports the read
// offset.
FLAC__StreamDecoderTellStatus WalkTell(const FLAC__StreamDecoder*, FLAC__uint64* offset, void* client)
{
    *offset = static_cast<FrameWalk*>(client)->at;
    return FLAC__STREAM_DECODER_TELL_STATUS_OK;
}

// Decoded audio is discarded, since only where frames lie is wanted.
FLAC__StreamDecoderWriteStatus WalkWrite(const FLAC__StreamDecoder*, const FLAC__Frame*, const FLAC__int32* const[],
                                         void*)
{
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

void WalkError(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void*) {}

}  // namespace

std::vector<size_t> FlacFrameBounds(const std::string& flac)
{
    FrameWalk walk;
    walk.bytes = &flac;
    walk.decoder = FLAC__stream_decoder_new();
    // Only read, tell, write and error callbacks are given. Without seek or length callbacks the
    // decoder reads straight through.
    FLAC__stream_decoder_init_stream(walk.decoder, WalkRead, nullptr, WalkTell, nullptr, nullptr, WalkWrite, nullptr,
                                     WalkError, &walk);
    FLAC__stream_decoder_process_until_end_of_metadata(walk.decoder);
    FLAC__uint64 position = 0;
    // After each frame is decoded, the decode position is the byte after it. The first entry is
    // where the first frame begins, and the last entry is where the final frame ends, pushed
    // before the read that hits end of stream.
    while (FLAC__stream_decoder_get_decode_position(walk.decoder, &position)) {
        // A position equal to the last one means no progress was made, so the loop stops rather
        // than repeating the same offset.
        if (!walk.starts.empty() && walk.starts.back() == position)
            break;
        walk.starts.push_back(size_t(position));
        if (!FLAC__stream_decoder_process_single(walk.decoder) ||
            FLAC__stream_decoder_get_state(walk.decoder) == FLAC__STREAM_DECODER_END_OF_STREAM)
            break;
    }
    FLAC__stream_decoder_delete(walk.decoder);
    return walk.starts;
}

std::string EditOggFirstPackets(const std::string& ogg, const std::function<void(std::string&)>& edit)
{
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // The whole file goes into the sync buffer at once. Pages are taken out until pageout stops
    // answering 1, so a gap or trailing partial page ends the output there.
    char* buffer = ogg_sync_buffer(&sync, long(ogg.size()));
    std::memcpy(buffer, ogg.data(), ogg.size());
    ogg_sync_wrote(&sync, long(ogg.size()));
    std::string out;
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) == 1) {
        std::string body(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
        if (ogg_page_bos(&page)) {
            // The identification header is the page's only packet.
            edit(body);
            // The page header's segment table is left untouched, so the edited body is padded with
            // zeros or cut back to its old length to stay consistent with it.
            body.resize(size_t(page.body_len), '\0');
        }
        std::string header(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
        ogg_page copy = page;
        copy.header = reinterpret_cast<unsigned char*>(header.data());
        copy.body = reinterpret_cast<unsigned char*>(body.data());
        // copy points at the local header and body strings, so the checksum is computed over the
        // edited body and stored in `header` before both are appended.
        ogg_page_checksum_set(&copy);
        out += header + body;
    }
    ogg_sync_clear(&sync);
    return out;
}

std::string OggOfPackets(const std::vector<std::string>& packets)
{
    ogg_stream_state stream;
    // The stream serial is fixed at 7. Packet numbers count from 0, and granule positions stay
    // zero from the value initialisation.
    ogg_stream_init(&stream, 7);
    std::string out;
    ogg_page page;
    for (size_t i = 0; i < packets.size(); ++i) {
        ogg_packet packet{};
        packet.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(packets[i].data()));
        packet.bytes = long(packets[i].size());
        packet.b_o_s = i == 0;
        packet.e_o_s = i + 1 == packets.size();
        packet.packetno = ogg_int64_t(i);
        ogg_stream_packetin(&stream, &packet);
        // Flushing right after the first packet puts it alone on the first page. The other packets
        // collect and are flushed together at the end.
        if (i == 0)
            while (ogg_stream_flush(&stream, &page))
                AppendPage(out, page);
    }
    while (ogg_stream_flush(&stream, &page))
        AppendPage(out, page);
    ogg_stream_clear(&stream);
    return out;
}

std::string SilentMp3(int ms)
{
    // MPEG-1 layer III, 128 kbit/s, 44100 Hz, mono, no CRC: 417-byte frames of
    // 1152 samples. Zero side information and main data decode to silence.
    constexpr int kFrameBytes = 144 * 128000 / 44100;
    constexpr int kFrameSamples = 1152;
    // Rounds up to whole frames. For 1000 ms, 44100 samples need (44100 + 1151) / 1152 = 39
    // frames, since 38 frames hold only 43776 samples.
    const int frames = (ms * 44100 / 1000 + kFrameSamples - 1) / kFrameSamples;
    std::string out;
    for (int i = 0; i < frames; ++i) {
        // Each frame is kFrameBytes of zeros with its four header bytes written over the start.
        std::string frame(kFrameBytes, '\0');
        frame[0] = char(0xFF);
        frame[1] = char(0xFB);
        frame[2] = char(0x90);
        frame[3] = char(0xC0);
        out += frame;
    }
    return out;
}
