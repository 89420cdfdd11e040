/*
 * Uploads a PreparedPicture's levels into a new GL texture with trilinear filtering and clamped
 * edges. Levels wider or taller than PictureSideLimit are skipped, so the first level that fits
 * becomes level 0. Errors left by earlier calls are cleared first, so that one glGetError check at
 * the end judges only this upload. The texture binding and the client pixel-store state are put
 * back as they were before returning.
 */
#include "gfx/picture_texture.h"

#include <algorithm>

int PictureSideLimit()
{
    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    // If the query leaves the value at 0 or below, kLargestPictureSide is used.
    return most > 0 ? std::min(most, kLargestPictureSide) : kLargestPictureSide;
}

GLuint UploadPicture(const PreparedPicture& picture)
{
    if (picture.levels.empty() || (picture.channels != 3 && picture.channels != 4))
        return 0;
    // Drains errors left by earlier calls, so the check at the end reports only this upload.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Pixel-store state is pushed and set for tightly packed rows; RGB rows of many widths are not
    // a multiple of 4 bytes. glPopClientAttrib restores it.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    const GLenum format = picture.channels == 4 ? GL_RGBA : GL_RGB;
    // Levels larger than the GL takes are left out: the next one is level 0.
    const int most = PictureSideLimit();
    size_t first = 0;
    // Never skips past the last level. With levels of 4096, 2048, ... and a limit of 2048, first
    // becomes 1 and the 2048 level is uploaded as level 0.
    while (first + 1 < picture.levels.size() &&
           std::max(picture.levels[first].width, picture.levels[first].height) > most)
        ++first;
    for (size_t i = first; i < picture.levels.size(); ++i) {
        const PreparedPicture::Level& level = picture.levels[i];
        glTexImage2D(GL_TEXTURE_2D, GLint(i - first), GLint(format), level.width, level.height, 0, format,
                     GL_UNSIGNED_BYTE, level.pixels.data());
    }
    glPopClientAttrib();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Counts only the uploaded levels, so the mipmap filter sees a complete chain.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(picture.levels.size() - 1 - first));
    // The old binding is restored in either case; on any error the new name is deleted and 0 is
    // returned.
    const bool failed = glGetError() != GL_NO_ERROR;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    if (failed) {
        glDeleteTextures(1, &texture);
        return 0;
    }
    return texture;
}

void DeletePictureTexture(GLuint texture)
{
    if (texture)
        glDeleteTextures(1, &texture);
}
