// What a device context holds inside the layer: its window and the font
// selected into it.
#pragma once
#include "layer_only.h"
#include "platform/wintypes.h"

struct HDC__ {
    HWND hwnd = nullptr;
    HGDIOBJ font = nullptr;
    int pixelFormat = 0;
};

// Takes the 3D-glyph font out of a device context that is being closed: a
// font selected into a context that is gone can be deleted.
void ReleaseGlyphFont(HDC dc);
