// Where meshes send their vertices: OpenGL immediate mode by default; tests put
// a recorder in its place to count vertices and strips without a GPU.
#pragma once
#include <GL/glew.h>

class IVertexSink {
public:
    virtual ~IVertexSink() = default;
    virtual void Begin(GLenum mode) = 0;
    virtual void End() = 0;
    virtual void Normal(float x, float y, float z) = 0;
    virtual void TexCoord(float s, float t) = 0;
    // Texture coordinates of another texture unit (GL_TEXTURE0 + n).
    virtual void MultiTexCoord(GLenum unit, float s, float t) = 0;
    virtual void Color(float r, float g, float b) = 0;
    virtual void Vertex(float x, float y, float z) = 0;
};

// The sink in use.
IVertexSink& VertexSink();
// Replaces the sink (null: back to OpenGL); returns the one replaced.
IVertexSink* SetVertexSink(IVertexSink* sink);

// Passes on the positions and colours of another sink and drops the normals
// and texture coordinates, for a pass that writes depth only. When it is
// removed it sends the last normal and coordinates dropped, so that the
// current ones are what they would have been.
class CPositionOnlySink : public IVertexSink {
public:
    CPositionOnlySink();
    ~CPositionOnlySink() override;
    CPositionOnlySink(const CPositionOnlySink&) = delete;
    CPositionOnlySink& operator=(const CPositionOnlySink&) = delete;

    void Begin(GLenum mode) override { m_inner.Begin(mode); }
    void End() override { m_inner.End(); }
    void Normal(float x, float y, float z) override;
    void TexCoord(float s, float t) override;
    void MultiTexCoord(GLenum unit, float s, float t) override;
    void Color(float r, float g, float b) override { m_inner.Color(r, g, b); }
    void Vertex(float x, float y, float z) override { m_inner.Vertex(x, y, z); }

private:
    static constexpr int kUnits = 2;  // texture units whose coordinates are kept
    IVertexSink* m_previous;          // what SetVertexSink gave back (null: OpenGL)
    IVertexSink& m_inner;
    bool m_hasNormal = false;
    float m_normal[3] = {};
    bool m_hasTexCoord[kUnits] = {};
    float m_texCoord[kUnits][2] = {};
};
