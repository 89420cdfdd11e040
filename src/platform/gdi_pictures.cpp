// The program's bitmaps and icons, and the bitmap objects made from them.
#include "gdi_internal.h"

#include <QPixmap>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace {

// The map is allocated on first use and never deleted, so it is never destroyed at exit.
std::map<UINT, QImage>& Bitmaps()
{
    static auto* bitmaps = new std::map<UINT, QImage>;
    return *bitmaps;
}
// Each id holds one image per distinct size; RegisterIconResource replaces an image of a size
// already present.
std::map<UINT, std::vector<QImage>>& Icons()
{
    static auto* icons = new std::map<UINT, std::vector<QImage>>;
    return *icons;
}

// Reads a tightly packed buffer of width*4 bytes per row, so row y starts at pixels + y*width (for
// width 16, row 2 starts at element 32). Returns a null image for a non-positive size or null
// pixels.
QImage ImageFromPixels(int width, int height, const uint32_t* pixels, QImage::Format format)
{
    if (width <= 0 || height <= 0 || !pixels)
        return QImage();
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), pixels + static_cast<size_t>(y) * width, static_cast<size_t>(width) * 4);
    return image.convertToFormat(format);
}

// The resource id in a name: MAKEINTRESOURCE(id) or "#id"; 0 when neither.
UINT ResourceId(const char* name)
{
    const auto value = reinterpret_cast<uintptr_t>(name);
    // Values below 0x10000 are MAKEINTRESOURCE ids rather than pointers; a null name fails both
    // tests and gives 0.
    if (value != 0 && value < 0x10000)
        return static_cast<UINT>(value);
    // "#12" gives 12; a tail that atoi cannot read gives 0.
    if (name && name[0] == '#')
        return static_cast<UINT>(std::atoi(name + 1));
    return 0;
}

// Picks the stored image whose width is nearest the wanted one, keeping the earlier image on a tie
// because the test is strict: for widths 16, 32 and 48 and a want of 40, both 32 and 48 differ by
// 8, so 32 is kept. The image is scaled only when both cx and cy are positive and differ from it.
// The caller frees the new icon with DestroyIcon.
HICON MakeIcon(UINT id, int cx, int cy)
{
    auto it = Icons().find(id);
    if (it == Icons().end() || it->second.empty())
        return nullptr;
    const int want = cx > 0 ? cx : GetSystemMetrics(SM_CXICON);
    const QImage* best = &it->second.front();
    for (const QImage& image : it->second)
        if (std::abs(image.width() - want) < std::abs(best->width() - want))
            best = &image;
    auto* icon = new HICON__;
    icon->image = *best;
    if (cx > 0 && cy > 0 && (best->width() != cx || best->height() != cy))
        icon->image = best->scaled(cx, cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return icon;
}

}  // namespace

void RegisterBitmapResource(UINT id, int width, int height, const uint32_t* pixels)
{
    // Replaces any earlier bitmap of the id; a bad size or null pixels stores a null image, which
    // LoadBitmap then refuses.
    Bitmaps()[id] = ImageFromPixels(width, height, pixels, QImage::Format_RGB32);
}

void RegisterIconResource(UINT id, int width, int height, const uint32_t* pixels)
{
    QImage image = ImageFromPixels(width, height, pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return;
    // Dropping an image of the same size first keeps one image per size for each id.
    auto& sizes = Icons()[id];
    sizes.erase(std::remove_if(sizes.begin(), sizes.end(), [&](const QImage& i) { return i.size() == image.size(); }),
                sizes.end());
    sizes.push_back(image);
}

QIcon ProgramIcon(UINT id)
{
    // An unknown id gives an empty icon.
    QIcon icon;
    auto it = Icons().find(id);
    if (it != Icons().end())
        for (const QImage& image : it->second)
            icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

HMODULE AfxGetResourceHandle() { return nullptr; }
HMODULE AfxGetInstanceHandle() { return nullptr; }

void* LoadImageA(HMODULE, const char* name, UINT type, int cx, int cy, UINT)
{
    // A type other than IMAGE_ICON or IMAGE_BITMAP, or an unknown id, gives null.
    const UINT id = ResourceId(name);
    if (type == IMAGE_ICON)
        return MakeIcon(id, cx, cy);
    if (type == IMAGE_BITMAP) {
        CBitmap bitmap;
        if (!bitmap.LoadBitmap(id))
            return nullptr;
        // Detach passes the handle to the caller and leaves the temporary CBitmap without one.
        return bitmap.Detach();
    }
    return nullptr;
}

// With cx and cy of 0 the stored size nearest the system icon width is returned unscaled.
HICON LoadIconA(HMODULE, const char* name) { return MakeIcon(ResourceId(name), 0, 0); }

// Meant for icons made by MakeIcon, which are plain new allocations.
BOOL DestroyIcon(HICON icon)
{
    if (!icon)
        return FALSE;
    delete icon;
    return TRUE;
}

BOOL GetIconSize(HICON icon, SIZE* size)
{
    if (!icon || !size)
        return FALSE;
    size->cx = icon->image.width();
    size->cy = icon->image.height();
    return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    auto it = Bitmaps().find(id);
    // Refuses when this object already holds a handle, as well as for an unknown id or a null
    // image.
    if (m_hObject || it == Bitmaps().end() || it->second.isNull())
        return FALSE;
    auto* bitmap = new HBITMAP__;
    bitmap->image = it->second;
    return Attach(RegisterGdiObject(bitmap));
}

// The device context is not used; the bitmap is always RGB32 and starts black.
BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    if (m_hObject || width <= 0 || height <= 0)
        return FALSE;
    auto* bitmap = new HBITMAP__;
    bitmap->image = QImage(width, height, QImage::Format_RGB32);
    bitmap->image.fill(Qt::black);
    return Attach(RegisterGdiObject(bitmap));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (m_hObject || width <= 0 || height <= 0 || planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32))
        return FALSE;
    auto* bitmap = new HBITMAP__;
    const auto* bytes = static_cast<const uint8_t*>(bits);
    if (bitsPerPixel == 1) {
        bitmap->image = QImage(width, height, QImage::Format_Mono);
        bitmap->image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        // Rows of 1-bit data are padded to 16-bit words: width 20 gives (20+15)/16*2 = 4 bytes per
        // row. Bit 7 of each byte is the leftmost pixel, 0 black and 1 white; null bits give an
        // all-black bitmap.
        const int stride = (width + 15) / 16 * 2;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                bitmap->image.setPixel(x, y, bytes ? (bytes[y * stride + x / 8] >> (7 - x % 8)) & 1 : 0);
    } else {
        bitmap->image = QImage(width, height, QImage::Format_RGB32);
        bitmap->image.fill(Qt::black);
        // 32-bit rows are packed at width*4 bytes; the top byte is forced to 0xFF so every pixel
        // is opaque in RGB32. Null bits leave the bitmap black.
        for (int y = 0; bytes && y < height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(bitmap->image.scanLine(y));
            std::memcpy(row, bytes + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
            for (int x = 0; x < width; ++x)
                row[x] |= 0xFF000000u;
        }
    }
    return Attach(RegisterGdiObject(bitmap));
}

// Copies whole rows of 4 bytes per pixel until count runs out. For a 10 x 2 bitmap and count 50,
// row 0 gives 40 bytes, row 1 gives 10, and 50 is returned. Gives 0 when no live bitmap is held or
// bits is null.
DWORD CBitmap::GetBitmapBits(DWORD count, void* bits) const
{
    auto* object = LiveGdiObject(m_hObject);
    if (!object || object->kind != GdiKind::Bitmap || !bits)
        return 0;
    const QImage image = static_cast<HBITMAP__*>(object)->image.convertToFormat(QImage::Format_RGB32);
    auto* out = static_cast<uint8_t*>(bits);
    DWORD copied = 0;
    for (int y = 0; y < image.height() && copied < count; ++y) {
        const DWORD n = std::min<DWORD>(count - copied, static_cast<DWORD>(image.width()) * 4);
        std::memcpy(out + copied, image.constScanLine(y), n);
        copied += n;
    }
    return copied;
}
