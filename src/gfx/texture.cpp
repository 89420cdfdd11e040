/*
 * Loads BMP files into OpenGL textures. ReadDibFile supplies the pixels. ScaleImageToPowerOfTwo
 * expands 8-bit images to BGR and resizes them with gluScaleImage to power-of-two sides of at most
 * 512, or the GL's limit if that is lower. The Load functions generate, bind and fill a texture.
 * Every upload or scale runs inside a BmpPixelStore, so the pixel store matches BMP rows whatever
 * the caller had set. CreateBlankTexture makes a 128 x 128 texture of zero RGBA.
 */
#include "gfx/texture.h"

#include <memory>
#include <new>
#include <vector>

namespace {

constexpr int kMaxScaledSide = 512;
constexpr int kBlankSize = 128;

// Pixel rows laid out as in a BMP file (4-byte aligned, nothing skipped) for
// the uploads and scaling within its lifetime, whatever the caller had set.
class BmpPixelStore {
public:
    BmpPixelStore()
    {
        // Saving the client pixel-store state lets the destructor give the caller back its exact
        // settings.
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        for (GLenum alignment : {GL_UNPACK_ALIGNMENT, GL_PACK_ALIGNMENT})
            glPixelStorei(alignment, 4);
        for (GLenum zero : {GL_UNPACK_ROW_LENGTH, GL_UNPACK_SKIP_ROWS, GL_UNPACK_SKIP_PIXELS, GL_UNPACK_SWAP_BYTES,
                            GL_UNPACK_LSB_FIRST, GL_PACK_ROW_LENGTH, GL_PACK_SKIP_ROWS, GL_PACK_SKIP_PIXELS,
                            GL_PACK_SWAP_BYTES, GL_PACK_LSB_FIRST})
            glPixelStorei(zero, 0);
    }
    ~BmpPixelStore() { glPopClientAttrib(); }
    BmpPixelStore(const BmpPixelStore&) = delete;
    BmpPixelStore& operator=(const BmpPixelStore&) = delete;
};

// A side rounded up to a power of two, not past limit, at least 2.
int ScaledSide(int side, int limit)
{
    // Starts at 2, so a 1-pixel side becomes 2. Examples: side 300 with limit 512 gives 512; side
    // 1000 also gives 512; side 64 stays 64.
    int p = 2;
    while (p < side && p * 2 <= limit)
        p *= 2;
    return p;
}

}  // namespace

BOOL ScaleImageToPowerOfTwo(LOADEDIMAGE* image)
{
    if (!image || !image->bits)
        return FALSE;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // The cap is 512 unless the GL reports a smaller positive maximum.
    const int limit = maxSize > 0 && maxSize < kMaxScaledSide ? maxSize : kMaxScaledSide;
    const int w = image->info.biWidth;
    const int h = image->info.biHeight;
    const int bpp = image->info.biBitCount;
    const int newW = ScaledSide(w, limit);
    const int newH = ScaledSide(h, limit);
    const bool alpha = bpp == 32;
    const GLenum format = alpha ? GL_BGRA_EXT : GL_BGR_EXT;
    const int components = alpha ? 4 : 3;

    // The sides are already powers of two and the pixels are not 8-bit, so the image is used as
    // read. FALSE tells LoadBmpIntoBoundTexture to upload bits rather than scaled.
    if (newW == w && newH == h && bpp != 8) {
        image->format = format;
        image->components = components;
        image->width = w;
        image->height = h;
        return FALSE;
    }

    const unsigned char* source = image->bits;
    std::unique_ptr<unsigned char[]> expanded;
    if (bpp == 8) {
        // 8-bit rows are first expanded into padded 24-bit BGR rows, because the scaler is given
        // only 3- or 4-byte pixels.
        const int stride = DibRowStride(24, w);
        expanded.reset(new (std::nothrow) unsigned char[static_cast<size_t>(stride) * h]);
        if (!expanded)
            return FALSE;
        CopyDibAsBgr(image, expanded.get(), stride);
        source = expanded.get();
    }
    std::unique_ptr<unsigned char[]> scaled(
        new (std::nothrow) unsigned char[static_cast<size_t>(DibRowStride(components * 8, newW)) * newH]);
    if (!scaled)
        return FALSE;
    {
        BmpPixelStore store;
        // 24-bit data is passed as GL_RGB although its bytes are BGR. Scaling treats every channel
        // alike, so the byte order survives, and the BGR format recorded below is what the upload
        // uses.
        if (gluScaleImage(alpha ? GL_BGRA_EXT : GL_RGB, w, h, GL_UNSIGNED_BYTE, source, newW, newH, GL_UNSIGNED_BYTE,
                          scaled.get()) != 0)
            return FALSE;
    }
    // Any earlier scaled buffer is freed, and the image takes ownership of the new one.
    delete[] image->scaled;
    image->scaled = scaled.release();
    image->format = format;
    image->components = components;
    image->width = newW;
    image->height = newH;
    return TRUE;
}

BOOL LoadBmpIntoBoundTexture(const char* path)
{
    LOADEDIMAGE image;
    if (!ReadDibFile(path, &image))
        return FALSE;
    // Linear filters are set because no mipmaps are made; the GL's default minification filter
    // needs mipmaps for the texture to be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const bool scaled = ScaleImageToPowerOfTwo(&image);
    if (image.format != 0) {
        BmpPixelStore store;
        glTexImage2D(GL_TEXTURE_2D, 0, image.components, image.width, image.height, 0, image.format, GL_UNSIGNED_BYTE,
                     scaled ? image.scaled : image.bits);
    }
    // The return value tells whether an upload happened, judged by a format having been set.
    const BOOL loaded = image.format != 0;
    FreeDibFile(&image);
    return loaded;
}

void LoadBmpTexture(const char* path, GLuint* texture)
{
    // *texture gets a name and stays bound even when the file fails to load.
    glGenTextures(1, texture);
    glBindTexture(GL_TEXTURE_2D, *texture);
    LoadBmpIntoBoundTexture(path);
}

void LoadMipmapTexture(const char* path, GLuint* texture)
{
    glGenTextures(1, texture);
    glBindTexture(GL_TEXTURE_2D, *texture);
    BITMAPINFOHEADER info;
    // A null result leaves the texture without an image, but its parameters are still set below.
    std::unique_ptr<unsigned char[]> rgba(ReadBmpAsRgba(path, &info));
    if (rgba) {
        BmpPixelStore store;
        // gluBuild2DMipmaps scales the image to powers of two itself and builds every level, which
        // the mipmapped minification filter below relies on.
        gluBuild2DMipmaps(GL_TEXTURE_2D, 4, info.biWidth, info.biHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.get());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

GLuint CreateBlankTexture()
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // All-zero RGBA: black with zero alpha.
    const std::vector<unsigned char> zeros(kBlankSize * kBlankSize * 4, 0);
    {
        BmpPixelStore store;
        glTexImage2D(GL_TEXTURE_2D, 0, 4, kBlankSize, kBlankSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, zeros.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}
