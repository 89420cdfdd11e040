/*
 * Keeps one process-wide vertex sink, which is OpenGL immediate mode unless SetVertexSink installs
 * another. A CPositionOnlySink installs itself over the sink in use when it is constructed. It
 * forwards Begin, End, Color and Vertex, but keeps the last normal and the texture coordinates of
 * units 0 and 1 instead of passing them on. It sends those to the sink below when it is destroyed.
 * Nested instances restore the right sink only when they are destroyed in the reverse order of
 * creation.
 */
#include "gfx/vertex_sink.h"

namespace {

class GLVertexSink : public IVertexSink {
public:
    void Begin(GLenum mode) override { glBegin(mode); }
    void End() override { glEnd(); }
    void Normal(float x, float y, float z) override { glNormal3f(x, y, z); }
    void TexCoord(float s, float t) override { glTexCoord2f(s, t); }
    void MultiTexCoord(GLenum unit, float s, float t) override { glMultiTexCoord2f(unit, s, t); }
    void Color(float r, float g, float b) override { glColor3f(r, g, b); }
    void Vertex(float x, float y, float z) override { glVertex3f(x, y, z); }
};

GLVertexSink g_glSink;
IVertexSink* g_sink = &g_glSink;

}  // namespace

IVertexSink& VertexSink() { return *g_sink; }

IVertexSink* SetVertexSink(IVertexSink* sink)
{
    // The built-in GL sink is reported as null, so handing the result back to SetVertexSink
    // restores OpenGL.
    IVertexSink* old = g_sink == &g_glSink ? nullptr : g_sink;
    g_sink = sink ? sink : &g_glSink;
    return old;
}

// m_previous is declared before m_inner and so is set first, which lets m_inner fall back to the
// GL sink when m_previous is null.
CPositionOnlySink::CPositionOnlySink() : m_previous(SetVertexSink(this)), m_inner(m_previous ? *m_previous : g_glSink)
{
}

CPositionOnlySink::~CPositionOnlySink()
{
    SetVertexSink(m_previous);
    // The replay goes straight to m_inner, so the current normal and coordinates end up as if none
    // had been dropped.
    if (m_hasNormal)
        m_inner.Normal(m_normal[0], m_normal[1], m_normal[2]);
    for (int unit = 0; unit < kUnits; ++unit) {
        if (!m_hasTexCoord[unit])
            continue;
        if (unit == 0)
            m_inner.TexCoord(m_texCoord[0][0], m_texCoord[0][1]);
        else
            m_inner.MultiTexCoord(GL_TEXTURE0 + static_cast<GLenum>(unit), m_texCoord[unit][0], m_texCoord[unit][1]);
    }
}

void CPositionOnlySink::Normal(float x, float y, float z)
{
    m_hasNormal = true;
    m_normal[0] = x;
    m_normal[1] = y;
    m_normal[2] = z;
}

void CPositionOnlySink::TexCoord(float s, float t)
{
    m_hasTexCoord[0] = true;
    m_texCoord[0][0] = s;
    m_texCoord[0][1] = t;
}

void CPositionOnlySink::MultiTexCoord(GLenum unit, float s, float t)
{
    // The subtraction is unsigned: a unit below GL_TEXTURE0 wraps to a large value and is passed
    // on, like units 2 and up.
    const GLenum n = unit - GL_TEXTURE0;
    if (n < static_cast<GLenum>(kUnits)) {
        m_hasTexCoord[n] = true;
        m_texCoord[n][0] = s;
        m_texCoord[n][1] = t;
    } else {
        m_inner.MultiTexCoord(unit, s, t);
    }
}
