// The application's fish, an orange clownfish with white bands: the icon of
// the program's windows and of its desktop entry (painted by the build from
// this same code), and the emblem of the dialogs' caption.
#pragma once
#include "ui/paint_color.h"

#include <cstdint>
#include <vector>

// Its colour and cover at a point of its 32 x 32 design box (y down); it
// faces right.
PaintColor AppFishSample(float x, float y);

// The icon, size x size pixels (0xAARRGGBB, rows top first).
std::vector<uint32_t> PaintAppIcon(int size);
