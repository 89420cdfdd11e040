// A picture's texture levels made off the drawing thread, and their upload
// into the current GL context.
#pragma once
#include <GL/glew.h>

#include <vector>

// The largest side a picture's texture gets (within the GL's own limit).
constexpr int kLargestPictureSide = 2048;

struct PreparedPicture {
    struct Level {
        int width = 0;
        int height = 0;
        std::vector<unsigned char> pixels;  // rows bottom first, no padding
    };
    int channels = 0;           // 3 (RGB) or 4 (RGBA)
    std::vector<Level> levels;  // level 0 first, down to 1 x 1
};

// The largest side the current GL context takes for a picture:
// kLargestPictureSide or the GL's limit if that is smaller.
int PictureSideLimit();

// A new texture name holding the prepared levels, in the current GL
// context, the binding of GL_TEXTURE_2D left as it was; 0 when the GL
// refuses it (out of memory).
GLuint UploadPicture(const PreparedPicture& picture);

// Frees a texture LoadPictureTexture or UploadPicture made; 0 is ignored.
void DeletePictureTexture(GLuint texture);
