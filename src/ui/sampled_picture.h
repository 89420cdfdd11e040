// A picture painted from a sample function (colour and cover at a point),
// 4 x 4 samples a pixel: the dialogs' skin and the application's fish.
#pragma once
#include "ui/paint_color.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class SampledPicture {
public:
    SampledPicture(int width, int height) : m_width(width), m_height(height), m_px(static_cast<size_t>(width) * height)
    {
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    PaintColor& at(int x, int y) { return m_px[static_cast<size_t>(y) * m_width + x]; }

    // Paints `sample` (colour and cover at a point, in pixels) over the
    // picture with 4 x 4 samples per pixel.
    template <class Sample>
    void Paint(Sample sample)
    {
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                PaintColor sum;
                for (int j = 0; j < 4; ++j) {
                    for (int i = 0; i < 4; ++i) {
                        const PaintColor c = sample(x + (i + 0.5f) / 4, y + (j + 0.5f) / 4);
                        sum.r += c.r * c.a;
                        sum.g += c.g * c.a;
                        sum.b += c.b * c.a;
                        sum.a += c.a;
                    }
                }
                if (sum.a <= 0)
                    continue;
                const PaintColor top{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 16};
                at(x, y) = Over(top, at(x, y));
            }
        }
    }

    // 0xAARRGGBB, rows top first.
    std::vector<uint32_t> Argb() const
    {
        std::vector<uint32_t> out(m_px.size());
        for (size_t i = 0; i < m_px.size(); ++i)
            out[i] = PackArgb(m_px[i]);
        return out;
    }

private:
    int m_width, m_height;
    std::vector<PaintColor> m_px;
};
