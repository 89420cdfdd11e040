/*
 * Tests the layer's outline-font builder and its font objects with a real GL context. A single
 * GameFont, made once per suite after the context exists, builds bold display lists for codes 0 to
 * 254. Tests call those lists by code or pass them through Capture, which runs them in feedback
 * mode and maps each vertex back to object coordinates with the normal it was given. The checks
 * cover list counts, closed triangle solids with outward normals, advances, selection, lit
 * drawing, curve fineness and missing glyphs. The GlFontObjects tests need no context and check
 * how SelectObject and DeleteObject keep fonts that are still in use from being deleted.
 */
#include <GL/glew.h>
#include <GL/glu.h>

#include "gl/gl_fixture.h"
#include "gl/offscreen_target.h"
#include "dc_internal.h"
#include "platform/glfont.h"
#include "platform/wnd.h"

#include <QPainterPath>
#include <QRawFont>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Extrusion depth passed to the builder: front faces lie at z = 0 and back faces at z = -kDepth,
// and the solid test checks both.
constexpr float kDepth = 0.2f;
// Lists cover codes 0..254, so code 255 has no list even though the metrics array has room for 256
// entries.
constexpr int kCodes = 255;
// The face the layer builds the game's bold glyphs from.
constexpr char kFaceFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Height -12 asks for a character height in the GDI manner; the weight picks the bold or the
// regular face, as WeightAndFormatChooseWhatIsBuilt checks.
HFONT MakeFont(int weight)
{
    return CreateFontA(-12, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                       ANTIALIASED_QUALITY, FF_DONTCARE | DEFAULT_PITCH, nullptr);
}

// The game's set-up: a bold font in the window's device context, lists for codes 0..254.
struct GameFont {
    // A device context the struct owns itself; the bold font stays selected in it for the whole
    // suite.
    HDC__ dc;
    HFONT font = nullptr;
    GLuint base = 0;
    GLYPHMETRICSFLOAT metrics[256];
    BOOL built = FALSE;

    // Needs a current GL context, because glGenLists runs here; built keeps the builder's result
    // for BuildsAListForEveryCode.
    GameFont()
    {
        font = MakeFont(FW_BOLD);
        SelectObject(&dc, font);
        base = glGenLists(kCodes);
        // Deviation 0 asks for the finest curves, which is what the game uses and what
        // FinestCurvesStayWithinSixteenEdgesACurve bounds.
        built = wglUseFontOutlinesA(&dc, 0, kCodes, base, 0.0f, kDepth, WGL_FONT_POLYGONS, metrics);
    }
};

struct Vertex {
    float x, y, z;     // object coordinates
    float nx, ny, nz;  // the normal given with the vertex
};
// One feedback token with its vertices; a pass-through token is kept with no vertices.
struct Primitive {
    GLenum token;
    std::vector<Vertex> v;
};

// Feedback maps window coordinates back to object coordinates through this
// viewport and projection; texture coordinates from GL_NORMAL_MAP carry the normals.
constexpr int kViewport = 300;
// Both axes span -1..2 over 300 pixels, so one pixel is 0.01 units; for example, window x 150 maps
// back to -1 + 150 * 0.01 = 0.5.
constexpr double kLow = -1, kHigh = 2;

std::vector<Primitive> Capture(const std::function<void()>& draw)
{
    // Room for about a million floats; on overflow glRenderMode returns a negative count, the
    // parse loop does nothing, and the EXPECT at the end reports it.
    std::vector<GLfloat> buffer(1 << 20);
    // Saving all attributes restores the viewport, texture enable and texgen state after the
    // capture.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glViewport(0, 0, kViewport, kViewport);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // With near -1 and far 1, window depth is (1 - z) / 2, so z = 1 - 2 * depth; for example, a
    // back vertex at z = -0.2 has depth 0.6.
    glOrtho(kLow, kHigh, kLow, kHigh, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // Mesa generates texture coordinates only with a complete texture enabled.
    GLuint texture = 0;
    const GLubyte white[4] = {255, 255, 255, 255};
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glEnable(GL_TEXTURE_2D);
    // Normal-map generation writes the eye-space normal into (s, t, r); with an identity modelview
    // that is the normal given with the vertex.
    for (GLenum coord : {GL_S, GL_T, GL_R})
        glTexGeni(coord, GL_TEXTURE_GEN_MODE, GL_NORMAL_MAP);
    for (GLenum gen : {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R})
        glEnable(gen);
    // GL_4D_COLOR_TEXTURE gives 12 floats per vertex (4 position, 4 colour, 4 texture), which is
    // why the parse steps by 12 and reads the normal at offsets 8 to 10.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_4D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint used = glRenderMode(GL_RENDER);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
    glDeleteTextures(1, &texture);

    // 3 units over 300 pixels gives 0.01 units a pixel.
    const double perPixel = (kHigh - kLow) / kViewport;
    auto vertex = [&](const GLfloat* f) {
        return Vertex{float(kLow + f[0] * perPixel), float(kLow + f[1] * perPixel), 1 - 2 * f[2], f[8], f[9], f[10]};
    };
    std::vector<Primitive> out;
    for (GLint i = 0; i < used;) {
        // Feedback stores tokens as floats, so each token is converted back to an enum.
        Primitive p{static_cast<GLenum>(buffer[i++]), {}};
        int n = 0;
        // A polygon token is followed by its vertex count, a line by two vertices and a
        // pass-through by one value with no vertex; any other token carries one vertex.
        if (p.token == GL_POLYGON_TOKEN)
            n = static_cast<int>(buffer[i++]);
        else if (p.token == GL_LINE_TOKEN || p.token == GL_LINE_RESET_TOKEN)
            n = 2;
        else if (p.token == GL_PASS_THROUGH_TOKEN)
            ++i;
        else
            n = 1;
        for (int k = 0; k < n; ++k, i += 12)
            p.v.push_back(vertex(&buffer[i]));
        out.push_back(std::move(p));
    }
    EXPECT_GE(used, 0) << "feedback buffer overflow";
    return out;
}

// Signed area in the xy plane from the first three vertices; it is positive when they turn
// counter-clockwise seen from +z.
double SignedArea(const Primitive& t)
{
    const Vertex &a = t.v[0], &b = t.v[1], &c = t.v[2];
    return 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// Points on an edge count as inside; only a counter-clockwise triangle can hold a point strictly
// inside it.
bool InTriangle(const Primitive& t, double x, double y)
{
    auto side = [&](const Vertex& a, const Vertex& b) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); };
    return side(t.v[0], t.v[1]) >= 0 && side(t.v[1], t.v[2]) >= 0 && side(t.v[2], t.v[0]) >= 0;
}

// The font is shared by all tests of the suite, because building 255 lists is done once.
class GlFontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Without a context font_ stays null, and every test then stops at the assertion in SetUp.
        if (MakeTestGLContext())
            font_ = new GameFont;
    }
    static void TearDownTestSuite()
    {
        delete font_;
        font_ = nullptr;
    }
    void SetUp() override { ASSERT_NE(font_, nullptr) << "no GL context"; }

    // Lists are contiguous from base, so a code's list is base plus the code.
    static GLuint List(int code) { return font_->base + code; }
    static const GLYPHMETRICSFLOAT& Metrics(int code) { return font_->metrics[code]; }
    static std::vector<Primitive> CaptureList(int code)
    {
        return Capture([code] { glCallList(List(code)); });
    }

    static GameFont* font_;
};
GameFont* GlFontTest::font_ = nullptr;

TEST_F(GlFontTest, BuildsAListForEveryCode)
{
    EXPECT_TRUE(font_->built);
    for (int code = 0; code < kCodes; ++code)
        EXPECT_TRUE(glIsList(List(code))) << code;
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The game asks for the finest curves (deviation 0), and the lists stay as
// small as the font: each curve of a glyph's outline becomes at most 16 edges,
// each edge a wall of two triangles, and the front no more triangles than
// there are walls. The outline is read apart from the layer, by the toolkit,
// for the codes that are Latin-1 characters too.
TEST_F(GlFontTest, FinestCurvesStayWithinSixteenEdgesACurve)
{
    const QRawFont face(QString::fromLatin1(kFaceFile), 64, QFont::PreferNoHinting);
    ASSERT_TRUE(face.isValid()) << kFaceFile;
    for (int code = 0x21; code < kCodes; ++code) {
        // Skips DEL, the C1 control codes and the no-break space at 0xA0.
        if (code >= 0x7F && code <= 0xA0)  // not Latin-1 characters, or a space
            continue;
        SCOPED_TRACE(code);
        // A Latin-1 code is a single QChar, so exactly one glyph is expected.
        const QList<quint32> glyph = face.glyphIndexesForString(QString(QChar(code)));
        ASSERT_EQ(glyph.size(), 1);
        const QPainterPath outline = face.pathForGlyph(glyph[0]);
        int lines = 0, curves = 0;
        for (int i = 0; i < outline.elementCount(); ++i) {
            // Each curve appears as one CurveToElement followed by data elements, so counting
            // CurveToElement counts every curve once.
            lines += outline.elementAt(i).type == QPainterPath::LineToElement;
            curves += outline.elementAt(i).type == QPainterPath::CurveToElement;
        }
        ASSERT_GT(lines + curves, 0);
        int front = 0, walls = 0;
        for (const Primitive& p : CaptureList(code)) {
            // Classification by how many vertices lie at z = 0: three means front, none means
            // back, one or two means a wall.
            int atFront = 0;
            for (const Vertex& v : p.v)
                atFront += std::abs(v.z) < 1e-4;
            front += atFront == 3;
            walls += atFront == 1 || atFront == 2;
        }
        EXPECT_GT(walls, 0);
        // For example, 10 lines and 4 curves allow at most 2 * (10 + 64) = 148 wall triangles.
        EXPECT_LE(walls, 2 * (lines + 16 * curves)) << lines << " lines, " << curves << " curves";
        EXPECT_LE(front, walls);
    }
}

// Each glyph is a closed solid of triangles: front at z = 0 facing +z, back at
// z = -extrusion facing -z, walls between them facing away from the filled area.
TEST_F(GlFontTest, GlyphsAreSolidsOfTrianglesWithOutwardNormals)
{
    const int codes[] = {'A', 'O', '8', 'g', '@', 0xE9 /* e acute */, 0x80 /* euro */};
    for (int code : codes) {
        SCOPED_TRACE(code);
        const std::vector<Primitive> prims = CaptureList(code);
        std::vector<const Primitive*> front, back, walls;
        for (const Primitive& p : prims) {
            ASSERT_EQ(p.token, GLenum(GL_POLYGON_TOKEN));
            ASSERT_EQ(p.v.size(), 3u);
            int atFront = 0;
            for (const Vertex& v : p.v) {
                const bool zFront = std::abs(v.z) < 1e-4, zBack = std::abs(v.z + kDepth) < 1e-4;
                ASSERT_TRUE(zFront || zBack) << v.z;
                atFront += zFront;
            }
            (atFront == 3 ? front : atFront == 0 ? back : walls).push_back(&p);
        }
        ASSERT_FALSE(front.empty());
        // The back mirrors the front, so the two must have equal triangle counts.
        ASSERT_EQ(front.size(), back.size());
        ASSERT_FALSE(walls.empty());

        double frontArea = 0, backArea = 0;
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const Primitive* t : front) {
            EXPECT_GE(SignedArea(*t), 0) << "front triangles turn counter-clockwise";
            frontArea += SignedArea(*t);
            for (const Vertex& v : t->v) {
                EXPECT_NEAR(v.nz, 1, 1e-5);
                minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
                minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
            }
        }
        for (const Primitive* t : back) {
            // Back triangles face -z and so turn clockwise in xy; subtracting their signed area
            // makes it comparable with the front.
            backArea -= SignedArea(*t);
            for (const Vertex& v : t->v)
                EXPECT_NEAR(v.nz, -1, 1e-5);
        }
        EXPECT_NEAR(frontArea, backArea, 1e-4);
        const GLYPHMETRICSFLOAT& m = Metrics(code);
        // The black box is the front's extent, and the glyph origin is its top-left corner:
        // minimum x and maximum y.
        EXPECT_NEAR(maxX - minX, m.gmfBlackBoxX, 0.005);
        EXPECT_NEAR(maxY - minY, m.gmfBlackBoxY, 0.005);
        EXPECT_NEAR(minX, m.gmfptGlyphOrigin.x, 0.005);
        EXPECT_NEAR(maxY, m.gmfptGlyphOrigin.y, 0.005);

        auto filled = [&](double x, double y) {
            for (const Primitive* t : front) {
                if (InTriangle(*t, x, y))
                    return true;
            }
            return false;
        };
        // Probe offset, a fifth of a capture pixel; walls shorter than 4 * kStep are skipped so
        // the probes stay clear of corners.
        constexpr double kStep = 0.002;
        for (const Primitive* w : walls) {
            const Vertex &a = w->v[0], &b = w->v[1], &c = w->v[2];
            // Normal of the winding: (b - a) x (c - a).
            const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
            const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
            // Only the xy part of the cross product is kept, because walls stand upright between z
            // = 0 and -kDepth; a zero length would mean a degenerate wall and fails the ASSERT.
            double gx = uy * vz - uz * vy, gy = uz * vx - ux * vz;
            const double g = std::hypot(gx, gy);
            ASSERT_GT(g, 0);
            gx /= g, gy /= g;
            EXPECT_NEAR(a.nz, 0, 1e-5);
            EXPECT_GT(a.nx * gx + a.ny * gy, 0.999) << "normal agrees with the winding";
            // The wall's edge in the plane: probe both sides of its middle.
            const Vertex& far = std::hypot(b.x - a.x, b.y - a.y) > 1e-6 ? b : c;
            if (std::hypot(far.x - a.x, far.y - a.y) < 4 * kStep)
                continue;
            const double mx = (a.x + far.x) / 2, my = (a.y + far.y) / 2;
            // Stepping along the outward normal must leave the filled front, and stepping against
            // it must land inside.
            EXPECT_FALSE(filled(mx + kStep * gx, my + kStep * gy)) << "outside at " << mx << "," << my;
            EXPECT_TRUE(filled(mx - kStep * gx, my - kStep * gy)) << "inside at " << mx << "," << my;
        }
    }
}

TEST_F(GlFontTest, CapitalIsAboutSevenTenthsOfTheEm)
{
    // Metrics are in em units: 'A' sits on the baseline, so its box height and its top are both
    // about 0.73.
    EXPECT_NEAR(Metrics('A').gmfBlackBoxY, 0.73, 0.05);
    EXPECT_NEAR(Metrics('A').gmfptGlyphOrigin.y, 0.73, 0.05);
    EXPECT_GT(Metrics('A').gmfCellIncX, 0.6);
    EXPECT_LT(Metrics('A').gmfCellIncX, 0.9);
    // Origin y minus box height is the bottom of the box, which for 'g' lies below the baseline.
    EXPECT_LT(Metrics('g').gmfptGlyphOrigin.y - Metrics('g').gmfBlackBoxY, -0.15) << "descender below the baseline";
}

// Every list ends with a translation by its advance; spaces and controls draw nothing.
TEST_F(GlFontTest, ListsAdvanceByTheirCellIncrement)
{
    struct Case {
        int code;
        bool draws;
        bool advances;
    };
    // Control codes, 0x7F and 0x81 neither draw nor advance, while the space and 0xA0 advance
    // without drawing.
    const Case cases[] = {
        {'A', true, true},    {'W', true, true},    {'.', true, true},    {' ', false, true},
        {0x01, false, false}, {0x0A, false, false}, {0x7F, false, false}, {0x80, true, true},
        {0x81, false, false}, {0xA0, false, true},  {0xFE, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const GLYPHMETRICSFLOAT& m = Metrics(c.code);
        if (c.advances)
            EXPECT_GT(m.gmfCellIncX, 0.1f);
        else
            EXPECT_EQ(m.gmfCellIncX, 0.0f);
        EXPECT_EQ(m.gmfCellIncY, 0.0f);
        EXPECT_EQ(!CaptureList(c.code).empty(), c.draws);

        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glCallList(List(c.code));
        GLfloat mv[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, mv);
        glPopMatrix();
        // Matrices are column-major, so the list's advance shows as the x translation in element
        // 12.
        const GLfloat expected[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, m.gmfCellIncX, 0, 0, 1};
        for (int i = 0; i < 16; ++i)
            EXPECT_FLOAT_EQ(mv[i], expected[i]) << i;
    }
}

TEST_F(GlFontTest, SelectionOverAllListsFindsHits)
{
    std::vector<GLubyte> text;
    for (int code = 0; code < kCodes; ++code)
        text.push_back(static_cast<GLubyte>(code));
    // A hit record is its name count, minimum depth, maximum depth and then the names, so hits[0]
    // is the count and hits[3] is the single name.
    GLuint hits[256];
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // The x range is wide enough to keep the whole run of advances in view, so at least one glyph
    // is drawn under the name.
    glOrtho(-1, 200, -1, 2, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glSelectBuffer(256, hits);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(7);
    // The list base makes each byte pick its code's list; it is reset to 0 so that later calls by
    // list id are not shifted.
    glListBase(font_->base);
    glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.data());
    glListBase(0);
    const GLint count = glRenderMode(GL_RENDER);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
    ASSERT_EQ(count, 1);
    EXPECT_EQ(hits[0], 1u);
    EXPECT_EQ(hits[3], 7u);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// "Parvolune" drawn lit as the game draws it: each letter where its advance puts it, front faces bright.
TEST_F(GlFontTest, DrawsTextLeftToRightLitFromTheFront)
{
    // glGenFramebuffers is a GLEW entry point, and it is null when the driver has no framebuffer
    // objects.
    if (!glGenFramebuffers)
        GTEST_SKIP() << "no framebuffer objects";
    const std::string text = "Parvolune";
    float width = 0;
    for (char ch : text)
        width += Metrics(static_cast<unsigned char>(ch)).gmfCellIncX;
    constexpr int W = 480, H = 80;
    // The view spans the text's total advance with a margin of 0.25 on each side; column maps an x
    // value to a pixel column.
    const double left = -0.25, right = width + 0.25, bottom = -0.5, top = 1.0;
    auto column = [&](double x) { return static_cast<int>((x - left) / (right - left) * W); };

    OffscreenTarget target(W, H);
    ASSERT_TRUE(target.Complete());
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glViewport(0, 0, W, H);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);  // white, from +z
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(left, right, bottom, top, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glListBase(font_->base);
    glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.data());
    glListBase(0);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
    const QImage image = target.Read();
    std::vector<GLubyte> green;  // rows in any order: only columns are counted
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            green.push_back(static_cast<GLubyte>(qGreen(image.pixel(x, y))));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    auto drawnIn = [&](int x0, int x1) {
        int drawn = 0;
        for (int y = 0; y < H; ++y) {
            for (int x = std::max(x0, 0); x < std::min(x1, W); ++x)
                drawn += green[size_t(y) * W + x] > 20;
        }
        return drawn;
    };
    int lit = 0, drawn = 0;
    for (GLubyte g : green) {
        drawn += g > 20;
        lit += g > 150;
    }
    EXPECT_GT(drawn, W * H / 20);
    // Front faces carry normal +z toward the light, so nearly every drawn pixel should be bright.
    EXPECT_GT(lit, drawn * 9 / 10) << "front faces face the light";

    float pen = 0;
    for (char ch : text) {
        const GLYPHMETRICSFLOAT& m = Metrics(static_cast<unsigned char>(ch));
        const double x0 = pen + m.gmfptGlyphOrigin.x, x1 = x0 + m.gmfBlackBoxX;
        // Shrinking the box by one pixel on each side keeps a neighbouring letter's edge out of
        // the count.
        EXPECT_GT(drawnIn(column(x0) + 1, column(x1) - 1), 20) << ch;
        pen += m.gmfCellIncX;
    }
    EXPECT_EQ(drawnIn(column(pen) + 2, W), 0) << "nothing past the last advance";
    EXPECT_EQ(drawnIn(0, column(Metrics('P').gmfptGlyphOrigin.x) - 1), 0) << "nothing before the first letter";
}

// The weight picks the face; without a selected font the bold face is used;
// other formats are refused with zeroed metrics.
TEST_F(GlFontTest, WeightAndFormatChooseWhatIsBuilt)
{
    // A second context holds the regular font; at the end the bold font replaces it there, so the
    // regular font can be deleted.
    HDC__ regularDc;
    HFONT regular = MakeFont(FW_NORMAL);
    SelectObject(&regularDc, regular);
    HDC__ emptyDc;
    struct Case {
        HDC dc;
        int format;
        BOOL result;
        float advance;  // of 'A'
    };
    const float bold = Metrics('A').gmfCellIncX;
    // An empty or null context falls back to the bold face; advance -1 marks the regular case,
    // checked only as narrower; format 0 is refused and zeroes the metrics.
    const Case cases[] = {
        {&emptyDc, WGL_FONT_POLYGONS, TRUE, bold},
        {nullptr, WGL_FONT_POLYGONS, TRUE, bold},
        {&regularDc, WGL_FONT_POLYGONS, TRUE, -1},
        {&font_->dc, 0, FALSE, 0},
    };
    const GLuint list = glGenLists(1);
    for (const Case& c : cases) {
        GLYPHMETRICSFLOAT m;
        // A sentinel value, so the check sees whether the builder wrote the metrics.
        m.gmfCellIncX = 123;
        EXPECT_EQ(wglUseFontOutlinesA(c.dc, 'A', 1, list, 0.0f, kDepth, c.format, &m), c.result);
        if (c.advance >= 0)
            EXPECT_EQ(m.gmfCellIncX, c.advance);
        else
            EXPECT_LT(m.gmfCellIncX, bold - 0.05) << "the regular face is narrower";
    }
    glDeleteLists(list, 1);
    // DeleteObject refuses a selected font, so the regular font is swapped out first.
    SelectObject(&regularDc, font_->font);
    EXPECT_TRUE(DeleteObject(regular));
}

// Curves are flattened finer the smaller the deviation asked, finest at 0.
TEST_F(GlFontTest, SmallerDeviationGivesFinerCurves)
{
    const GLuint list = glGenLists(1);
    size_t previous = 0;
    for (float deviation : {0.1f, 0.01f, 0.0f}) {
        GLYPHMETRICSFLOAT m;
        ASSERT_TRUE(wglUseFontOutlinesA(&font_->dc, 'O', 1, list, deviation, kDepth, WGL_FONT_POLYGONS, &m));
        // The triangle count must rise as the deviation falls, and at 0 it must match the suite's
        // list for 'O'.
        const size_t triangles = Capture([list] { glCallList(list); }).size();
        EXPECT_GT(triangles, previous) << deviation;
        previous = triangles;
    }
    EXPECT_EQ(previous, CaptureList('O').size());
    glDeleteLists(list, 1);
}

// Characters the font lacks (here codes past the single-byte range) draw nothing
// and advance by the font's missing-glyph box.
TEST_F(GlFontTest, MissingCharactersAdvanceByTheMissingGlyph)
{
    const GLuint list = glGenLists(1);
    GLYPHMETRICSFLOAT m;
    // Code 0x100 is past the single-byte range, so the builder has no glyph for it.
    ASSERT_TRUE(wglUseFontOutlinesA(&font_->dc, 0x100, 1, list, 0.0f, kDepth, WGL_FONT_POLYGONS, &m));
    EXPECT_GT(m.gmfCellIncX, 0.3f);
    EXPECT_EQ(m.gmfBlackBoxX, 0.0f);
    EXPECT_TRUE(Capture([list] { glCallList(list); }).empty());
    glPushMatrix();
    glLoadIdentity();
    glCallList(list);
    GLfloat mv[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, mv);
    glPopMatrix();
    EXPECT_FLOAT_EQ(mv[12], m.gmfCellIncX);
    glDeleteLists(list, 1);
}

TEST(GlFontObjects, SelectReturnsThePreviousFont)
{
    HDC__ dc;
    HFONT a = MakeFont(FW_BOLD), b = MakeFont(FW_NORMAL);
    int notAFont = 0;
    // A first selection has no previous font; refused selections (not a font, a null font, a null
    // context, a deleted font) return null and leave dc.font unchanged.
    EXPECT_EQ(SelectObject(&dc, a), nullptr);
    EXPECT_EQ(SelectObject(&dc, b), a);
    // Selecting the font already in place returns that same font.
    EXPECT_EQ(SelectObject(&dc, b), b);
    EXPECT_EQ(SelectObject(&dc, &notAFont), nullptr);
    EXPECT_EQ(SelectObject(&dc, nullptr), nullptr);
    EXPECT_EQ(SelectObject(nullptr, a), nullptr);
    EXPECT_EQ(dc.font, b) << "refused selections change nothing";
    // a goes back into the context so that b is no longer selected and can be deleted.
    SelectObject(&dc, a);
    EXPECT_TRUE(DeleteObject(b));
    EXPECT_EQ(SelectObject(&dc, b), nullptr) << "a deleted font cannot be selected";
    EXPECT_EQ(dc.font, a);
}

// A font selected into any device context stays alive: deleting it is refused.
TEST(GlFontObjects, DeleteRefusesSelectedFontsAndOtherObjects)
{
    HDC__ first, second;
    HFONT a = MakeFont(FW_BOLD), b = MakeFont(FW_BOLD);
    int notAFont = 0;
    SelectObject(&first, a);
    // The same font is selected into two contexts, and deletion stays refused until neither holds
    // it.
    SelectObject(&second, a);
    EXPECT_FALSE(DeleteObject(a));
    SelectObject(&first, b);
    EXPECT_FALSE(DeleteObject(a)) << "still in the second context";
    SelectObject(&second, b);
    EXPECT_TRUE(DeleteObject(a));
    EXPECT_FALSE(DeleteObject(a)) << "already deleted";
    EXPECT_FALSE(DeleteObject(nullptr));
    EXPECT_FALSE(DeleteObject(&notAFont));
}

// A window's device context gives its font up when it is released: the font
// can be deleted then, as the game window does with the on-screen text's.
TEST(GlFontObjects, AReleasedDeviceContextLetsItsFontBeDeleted)
{
    HFONT font = MakeFont(FW_BOLD);
    // Held in an optional so that reset can destroy the context in the middle of the test, which
    // releases its font.
    std::optional<CClientDC> dc(std::in_place, nullptr);
    SelectObject(dc->GetSafeHdc(), font);
    EXPECT_FALSE(DeleteObject(font));
    dc.reset();
    EXPECT_TRUE(DeleteObject(font));
}

}  // namespace
