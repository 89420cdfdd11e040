// The dialogs' pictures, painted by code: a light water-blue title bar with
// a dark blue rim, bubbles, a coral close box, and the application's fish
// (an orange clownfish with white bands) as icon and caption emblem.
#include "ui/skin_art.h"

#include "platform/gdi.h"
#include "ui/app_icon.h"
#include "ui/paint_color.h"
#include "ui/sampled_picture.h"
#include "ui/ui_resource.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Color = PaintColor;
using Picture = SampledPicture;
constexpr Color Rgb(int r, int g, int b, float a = 1.0f) { return PaintRgb(r, g, b, a); }

// The rim and the three blues of the frame, outer to inner.
constexpr Color kRim = Rgb(20, 50, 100);
constexpr Color kFrameDark = Rgb(40, 90, 150);
constexpr Color kFrameMid = Rgb(60, 120, 190);
constexpr Color kFrameLight = Rgb(120, 180, 230);
constexpr Color kWhite = Rgb(255, 255, 255);

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by)
{
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// A bubble: a pale disc with a bright rim and a highlight.
Color BubbleSample(float x, float y, float cx, float cy, float r)
{
    const float d = std::hypot(x - cx, y - cy);
    if (d > r)
        return Color{};
    if (d > r - 0.7f)
        return Rgb(255, 255, 255, 0.9f);
    if (std::hypot(x - (cx - r * 0.35f), y - (cy - r * 0.35f)) < r * 0.3f)
        return Rgb(255, 255, 255, 0.85f);
    return Rgb(200, 235, 255, 0.35f);
}

// Row `row` of the title bar (28 rows): rim, glossy light blue deepening
// down, and a dark line under it.
Color BarColor(int row)
{
    if (row == 0)
        return kRim;
    if (row >= 25)
        return row == 25 ? kFrameMid : kFrameDark;
    const float t = (row - 1) / 23.0f;
    Color c = PaintMix(Rgb(236, 248, 255), Rgb(128, 190, 236), t);
    if (row <= 11)
        c = PaintMix(c, kWhite, 0.3f * (1 - row / 11.0f));
    return c;
}

Picture Bar(int width)
{
    Picture p(width, 28);
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < width; ++x)
            p.at(x, y) = BarColor(y);
    return p;
}

// The frame across the edge piece: the left edge shows columns 0-3 (outer
// first), the right edge columns 4-8 (outer last), the bottom edge the rows
// of columns 0-1 (outer last).
Color EdgeColor(int row, int column)
{
    if (column <= 1) {
        const Color rows[4] = {kFrameDark, kFrameMid, kFrameDark, kRim};
        return rows[row];
    }
    const Color columns[9] = {kFrameDark, kFrameDark, kFrameMid,  kFrameLight, kFrameLight,
                              kFrameMid,  kFrameMid,  kFrameDark, kRim};
    return columns[column];
}

void Register(unsigned id, Picture& p)
{
    const std::vector<uint32_t> argb = p.Argb();
    RegisterBitmapResource(id, p.width(), p.height(), argb.data());
}

void MakeCaptionPictures()
{
    Picture left = Bar(55);
    for (int y = 1; y < 28; ++y)
        for (int x = 0; x < 3; ++x)
            left.at(x, y) = EdgeColor(0, x);
    left.Paint([](float x, float y) {
        Color c = BubbleSample(x, y, 12, 8.5f, 3.2f);
        c = Over(BubbleSample(x, y, 18.5f, 15.5f, 2.2f), c);
        c = Over(BubbleSample(x, y, 13, 20.5f, 1.5f), c);
        return Over(AppFishSample((x - 28) / 0.7f, (y - 2.5f) / 0.7f), c);
    });
    Register(IDB_SKIN_LEFT, left);

    Picture middle = Bar(2);
    Register(IDB_SKIN_MIDDLE, middle);

    Picture right = Bar(129);
    // Its last columns continue the right edge below (edge columns 4-7).
    for (int y = 1; y < 28; ++y)
        for (int x = 125; x < 129; ++x)
            right.at(x, y) = EdgeColor(0, x - 121);
    right.Paint([](float x, float y) {
        Color c = BubbleSample(x, y, 30, 17, 2.0f);
        c = Over(BubbleSample(x, y, 38, 10, 2.8f), c);
        return Over(BubbleSample(x, y, 47, 18.5f, 1.4f), c);
    });
    Register(IDB_SKIN_RIGHT, right);

    // The caption buttons lie over rows 4-24 of the bar: only the close box
    // shows, where the dialog's close box is (x 38-57, y 1-19).
    Picture buttons(60, 21);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 60; ++x)
            buttons.at(x, y) = BarColor(y + 4);
    buttons.Paint([](float x, float y) {
        const float inset = std::max(std::max(38.0f - x, x - 58.0f), std::max(1.0f - y, y - 20.0f));
        const float corner =
            std::hypot(std::max(0.0f, std::fabs(x - 48) - 7), std::max(0.0f, std::fabs(y - 10.5f) - 6.5f));
        if (inset > 0 || corner > 3)
            return Color{};
        if (corner > 2.1f)
            return Rgb(110, 28, 18);
        const float cross =
            std::min(SegmentDistance(x, y, 43.5f, 6, 52.5f, 15), SegmentDistance(x, y, 52.5f, 6, 43.5f, 15));
        if (cross < 1.25f)
            return kWhite;
        return PaintMix(Rgb(245, 135, 105), Rgb(196, 58, 40), (y - 1) / 19.0f);
    });
    Register(IDB_SKIN_BUTTONS, buttons);

    Picture edge(9, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x)
            edge.at(x, y) = EdgeColor(y, x);
    Register(IDB_SKIN_EDGE, edge);
}

void MakeIcons()
{
    for (const int size : {16, 32, 48}) {
        const std::vector<uint32_t> argb = PaintAppIcon(size);
        RegisterIconResource(IDI_APP_FISH, size, size, argb.data());
    }
}

}  // namespace

void RegisterUiPictures()
{
    static const bool registered = [] {
        MakeCaptionPictures();
        MakeIcons();
        return true;
    }();
    (void)registered;
}
