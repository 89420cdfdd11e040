// Font objects and the toolkit fonts behind them.
#include "gdi_internal.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace {

std::string Lower(const char* s)
{
    std::string out = s ? s : "";
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

QString MapFace(const char* face)
{
    const std::string f = Lower(face);
    if (f.find("courier") != std::string::npos || f.find("console") != std::string::npos ||
        f.find("mono") != std::string::npos || f == "fixedsys" || f == "terminal")
        return QStringLiteral("DejaVu Sans Mono");
    if (f.find("times") != std::string::npos || f.find("serif") == 0 || f.find("georgia") != std::string::npos)
        return QStringLiteral("DejaVu Serif");
    return QStringLiteral("DejaVu Sans");
}

// The font for a face name: its DejaVu family, and for the characters DejaVu
// lacks (Chinese, Japanese, Korean) the CJK family the install brings.
QFont FaceFont(const char* face)
{
    QFont font;
    font.setFamilies({MapFace(face), QStringLiteral("WenQuanYi Micro Hei")});
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

QFont DialogFont(const char* face, int pointSize)
{
    const std::string f = Lower(face);
    QFont font = FaceFont(face);
    if (f.empty() || f == "system") {
        // The system font's cell is 8 x 16 pixels, bold; its size never changes.
        font.setPixelSize(13);
        font.setBold(true);
        return font;
    }
    font.setPixelSize(std::max(9, static_cast<int>(std::lround(pointSize * 4.0 / 3.0))));
    return font;
}

QFont QFontOf(HGDIOBJ font)
{
    auto* o = LiveGdiObject(font);
    if (o && o->kind == GdiKind::Font)
        return static_cast<const UiFont*>(o)->font;
    return DialogFont("System", 10);
}

HGDIOBJ SharedFontObject(const QFont& font)
{
    static std::vector<UiFont*> shared;
    for (UiFont* f : shared)
        if (f->font == font)
            return static_cast<HGDIOBJ>(f);
    auto* f = new UiFont;
    f->font = font;
    f->stock = true;
    shared.push_back(f);
    return RegisterGdiObject(f);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lf)
{
    if (!lf)
        return FALSE;
    return CreateFont(lf->lfHeight, lf->lfWidth, lf->lfEscapement, lf->lfOrientation, lf->lfWeight, lf->lfItalic,
                      lf->lfUnderline, lf->lfStrikeOut, lf->lfCharSet, lf->lfOutPrecision, lf->lfClipPrecision,
                      lf->lfQuality, lf->lfPitchAndFamily, lf->lfFaceName);
}

BOOL CFont::CreateFont(int height, int width, int, int, int weight, BYTE italic, BYTE underline, BYTE strikeOut, BYTE,
                       BYTE, BYTE, BYTE, BYTE, const char* faceName)
{
    if (m_hObject)
        return FALSE;
    QFont font = FaceFont(faceName);
    // A positive height is the cell height, a negative one the character height (the em).
    int pixels = 13;
    if (height < 0) {
        pixels = -height;
    } else if (height > 0) {
        QFont probe = font;
        probe.setPixelSize(100);
        pixels = std::max(1, static_cast<int>(std::lround(height * 100.0 / QFontMetricsF(probe).height())));
    }
    font.setPixelSize(pixels);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight > 0 ? weight : 400, 1, 1000)));
    font.setItalic(italic != 0);
    font.setUnderline(underline != 0);
    font.setStrikeOut(strikeOut != 0);
    if (width > 0) {
        // The width asks for an average character width: stretch to it.
        const qreal natural = QFontMetricsF(font).averageCharWidth();
        if (natural > 0)
            font.setStretch(std::clamp(static_cast<int>(std::lround(width * 100.0 / natural)), 1, 4000));
    }
    auto* f = new UiFont;
    f->font = font;
    return Attach(RegisterGdiObject(f));
}
