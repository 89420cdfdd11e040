#include "ui/app_icon.h"

#include "ui/sampled_picture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr PaintColor Rgb(int r, int g, int b) { return PaintRgb(r, g, b); }
constexpr PaintColor kWhite = Rgb(255, 255, 255);

float Sq(float v) { return v * v; }

}  // namespace

// A forked tail, fins, an orange body with two white bands edged in black,
// and an eye.
PaintColor AppFishSample(float x, float y)
{
    const PaintColor edge = Rgb(60, 25, 5);
    const PaintColor orange = Rgb(250, 118, 12);
    PaintColor c;
    // Tail: from its tip (x 2.5) to the body (x 9.5), forked.
    const float t = (x - 2.5f) / 7.0f;
    const float dy = std::fabs(y - 16);
    if (t >= 0 && t <= 1 && dy <= 7.5f - 5.0f * t && dy >= 3.2f * (1 - t / 0.55f))
        c = Over(t < 0.16f ? edge : PaintMix(Rgb(230, 95, 10), orange, t), c);
    // Dorsal and lower fins behind the body, with dark rims.
    const float dorsal = Sq((x - 17) / 6.5f) + Sq((y - 8.7f) / 4.6f);
    if (dorsal < 1 && y < 13)
        c = Over(dorsal > 0.62f ? edge : orange, c);
    const float lower = Sq((x - 19) / 3.8f) + Sq((y - 23.2f) / 3.2f);
    if (lower < 1 && y > 20)
        c = Over(lower > 0.55f ? edge : orange, c);
    // Body: shaded to a golden belly, two white bands, a dark outline.
    const float body = Sq((x - 17.5f) / 11.5f) + Sq((y - 16) / 8.5f);
    if (body < 1) {
        PaintColor b = PaintMix(Rgb(255, 122, 8), Rgb(255, 190, 75), std::clamp((y - 9) / 15.0f, 0.0f, 1.0f));
        for (const float band : {12.6f, 20.4f}) {
            const float d = std::fabs(x - band + 0.12f * (y - 16));
            if (d < 1.7f)
                b = Rgb(250, 250, 244);
            else if (d < 2.3f)
                b = edge;
        }
        if (body > 0.8f)
            b = edge;
        c = Over(b, c);
    }
    // Eye.
    const float eye = std::hypot(x - 24.8f, y - 13.4f);
    if (eye < 2.5f)
        c = Over(eye < 1.4f ? Rgb(10, 10, 10) : eye < 2.0f ? kWhite : edge, c);
    if (std::hypot(x - 24.3f, y - 12.9f) < 0.5f)
        c = Over(kWhite, c);
    return c;
}

std::vector<uint32_t> PaintAppIcon(int size)
{
    SampledPicture icon(size, size);
    const float scale = size / 32.0f;
    icon.Paint([scale](float x, float y) { return AppFishSample(x / scale, y / scale); });
    return icon.Argb();
}
