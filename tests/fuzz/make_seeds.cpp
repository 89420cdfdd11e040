// Writes the seeds that need an encoder's own options: JPEGs of each
// sampling, arithmetic coding, restart markers, CMYK and grey progressive
// (libjpeg), FLACs of other channels and depths (libFLAC), Vorbis of two
// channels and a low rate (libvorbisenc). Built and run by make-seeds.
//   make_seeds FOLDER
#include <FLAC/stream_encoder.h>
#include <jpeglib.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The folder given as the first argument; Save writes each seed under it by its bare name.
std::string g_folder;

// Writes the whole of `bytes` to one file. When the file cannot be opened, nothing is written and
// the caller is not told.
void Save(const std::string& name, const std::string& bytes)
{
    if (FILE* f = std::fopen((g_folder + "/" + name).c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

// The encoder settings for one JPEG seed. `components` has to match `space`: 1 for grey, 3 for
// RGB, 4 for CMYK, as the plans in main give them.
struct JpegPlan {
    const char* name;
    J_COLOR_SPACE space;
    int components;
    int h0, v0;  // sampling of the first component (the others 1 x 1)
    bool progressive, arithmetic;
    // Rows of MCUs between restart markers, 0 for none; the restarts plan puts one after every MCU
    // row.
    int restartRows;
};

void WriteJpeg(const JpegPlan& p)
{
    // A small fixed size. With a first-component sampling of 4 x 1, an MCU is 32 pixels wide, so
    // 48 columns end in half an MCU and the partial-MCU edge gets exercised.
    const int w = 48, h = 32;
    jpeg_compress_struct c;
    jpeg_error_mgr e;
    // With the standard error manager, a libjpeg error ends the process instead of returning here.
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // libjpeg allocates `out` and sets `size` once compression finishes; the buffer is released
    // with free after the copy is saved.
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = w;
    c.image_height = h;
    c.input_components = p.components;
    c.in_color_space = p.space;
    // jpeg_set_defaults needs in_color_space already set, and it resets the sampling factors, so
    // the plan's sampling has to be written after it.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 85, TRUE);
    c.comp_info[0].h_samp_factor = p.h0;
    c.comp_info[0].v_samp_factor = p.v0;
    // Every component after the first stays at 1 x 1, so a plan of 2 x 1 gives colour at half the
    // width of the luma.
    for (int i = 1; i < c.num_components; ++i)
        c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
    c.arith_code = p.arithmetic;
    c.restart_in_rows = p.restartRows;
    // The progressive scan script is built for the component count already fixed by the colour
    // space, so this comes after those settings.
    if (p.progressive)
        jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(size_t(w) * p.components);
    while (c.next_scanline < c.image_height) {
        const int y = int(c.next_scanline);
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < p.components; ++k)
                row[size_t(x * p.components + k)] = (unsigned char)((x * 5 + y * 7 + k * 60) & 0xFF);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    // The output is copied before the compressor is destroyed; the buffer itself is freed
    // separately on the next lines.
    Save(p.name, std::string(reinterpret_cast<char*>(out), size));
    jpeg_destroy_compress(&c);
    free(out);
}

// The write callback receives every byte the encoder emits, headers and frames alike, and appends
// them to the string passed as client data. It always reports OK so that encoding goes on.
FLAC__StreamEncoderWriteStatus Collect(const FLAC__StreamEncoder*, const FLAC__byte buffer[], size_t bytes, uint32_t,
                                       uint32_t, void* out)
{
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(buffer), bytes);
    return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
}

void WriteFlac(const char* name, int channels, int bits, int rate, int ms)
{
    // Sample frames per channel; for stereo.flac this is 22050 * 300 / 1000 = 6615.
    const int frames = rate * ms / 1000;
    std::vector<FLAC__int32> samples(size_t(frames) * channels);
    // Half of full scale: 16384 for 16 bits, 64 for 8 bits, 4194304 for 24 bits, so the sine never
    // clips.
    const double peak = std::ldexp(0.5, bits - 1);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[size_t(i * channels + c)] = FLAC__int32(peak * std::sin(2 * M_PI * (440 + 110 * c) * i / rate));
    std::string out;
    FLAC__StreamEncoder* encoder = FLAC__stream_encoder_new();
    FLAC__stream_encoder_set_channels(encoder, uint32_t(channels));
    FLAC__stream_encoder_set_bits_per_sample(encoder, uint32_t(bits));
    FLAC__stream_encoder_set_sample_rate(encoder, uint32_t(rate));
    // A fixed block size of 1024; 6615 frames make 6 full blocks and a short last block of 471.
    FLAC__stream_encoder_set_blocksize(encoder, 1024);
    FLAC__stream_encoder_set_total_samples_estimate(encoder, uint64_t(frames));
    // Only a write callback is given. Without a seek callback the encoder cannot go back to
    // STREAMINFO at the end, so the header it first wrote, with its total taken from the estimate
    // above, stays as it is.
    FLAC__stream_encoder_init_stream(encoder, Collect, nullptr, nullptr, nullptr, &out);
    // The buffer is interleaved, one sample per channel for each frame, and the count passed is in
    // frames, not samples.
    FLAC__stream_encoder_process_interleaved(encoder, samples.data(), uint32_t(frames));
    FLAC__stream_encoder_finish(encoder);
    FLAC__stream_encoder_delete(encoder);
    Save(name, out);
}

void WriteVorbis(const char* name, int channels, int rate, int ms)
{
    vorbis_info info;
    vorbis_info_init(&info);
    // VBR at quality 0.0.
    vorbis_encode_init_vbr(&info, channels, rate, 0.0f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "seed");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);
    std::string out;
    const auto append = [&out](const ogg_page& page) {
        out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
    };
    ogg_packet header, commentHeader, codeHeader;
    // Vorbis needs its three header packets first, in this order: identification, comment,
    // codebooks.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing here puts the headers on pages of their own before any audio packet.
    while (ogg_stream_flush(&stream, &page))
        append(page);
    const int frames = rate * ms / 1000;
    // Unlike the FLAC buffer, this one is planar: one array per channel. For low.ogg it holds 8000
    // * 400 / 1000 = 3200 frames.
    float** buffer = vorbis_analysis_buffer(&dsp, frames);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < frames; ++i)
            buffer[c][i] = 0.4f * float(std::sin(2 * M_PI * (330 + 220 * c) * i / rate));
    vorbis_analysis_wrote(&dsp, frames);
    // Writing zero frames marks the end of input, so blockout drains the last blocks and the final
    // packet carries end of stream.
    vorbis_analysis_wrote(&dsp, 0);
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            // pageout returns only full pages; whatever is left over goes out in the flush after
            // the loop.
            while (ogg_stream_pageout(&stream, &page))
                append(page);
        }
    }
    while (ogg_stream_flush(&stream, &page))
        append(page);
    // The states are released in the reverse order of their setup.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    Save(name, out);
}

}  // namespace

int main(int argc, char** argv)
{
    // Without a folder the exit code is 2; nothing checks that the folder exists, and Save skips
    // each file it cannot open.
    if (argc < 2)
        return 2;
    g_folder = argv[1];
    // The arithmetic plan is also progressive at 2 x 2. Every colour plan has the same 48 x 32
    // ramp, so the plans differ only in how they are encoded.
    const JpegPlan jpegs[] = {
        {"grey.jpg", JCS_GRAYSCALE, 1, 1, 1, false, false, 0},
        {"grey-progressive.jpg", JCS_GRAYSCALE, 1, 1, 1, true, false, 0},
        {"full-colour.jpg", JCS_RGB, 3, 1, 1, false, false, 0},
        {"half-colour.jpg", JCS_RGB, 3, 2, 1, false, false, 0},
        {"quarter-colour-wide.jpg", JCS_RGB, 3, 4, 1, false, false, 0},
        {"arithmetic.jpg", JCS_RGB, 3, 2, 2, true, true, 0},
        {"restarts.jpg", JCS_RGB, 3, 2, 2, false, false, 1},
        {"cmyk.jpg", JCS_CMYK, 4, 1, 1, false, false, 0},
    };
    for (const JpegPlan& p : jpegs)
        WriteJpeg(p);
    WriteFlac("stereo.flac", 2, 16, 22050, 300);
    WriteFlac("deep.flac", 1, 24, 44100, 150);
    WriteFlac("six.flac", 6, 8, 8000, 400);
    WriteVorbis("stereo.ogg", 2, 22050, 300);
    WriteVorbis("low.ogg", 1, 8000, 400);
    return 0;
}
