// The player's own background pictures (JPEG, BMP, PNG) as textures: a file
// is read only when it is a regular file within the size cap, looked at
// before any decoder sees it, decoded by a decoder that fails cleanly, and
// made ready (sides rounded up to powers of two, colours kept within the
// range a television shows, mipmaps, bottom row first) off the drawing
// thread; only the upload needs the GL.
#pragma once
#include "gfx/picture_texture.h"

#include <atomic>
#include <string>

// Reads, checks and decodes the file and makes its texture levels, no side
// above `largestSide` (a power of two). Any thread, no GL. False with why in
// `problem` (sentences naming the fault, for the player). Once `cancel` is
// set (from another thread) it stops soon, false.
bool PreparePicture(const char* path, int largestSide, PreparedPicture* picture, std::string* problem,
                    const std::atomic<bool>* cancel = nullptr);

// PreparePicture and UploadPicture at once, on the GL thread. 0, with why in
// `problem`, when the file is no whole picture of a kind above; nothing else
// changes then.
GLuint LoadPictureTexture(const char* path, std::string* problem = nullptr);
