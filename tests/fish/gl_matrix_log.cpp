// The matrix calls of unit_fish pass through here: they are recorded in the
// open MatrixLog, then made by GL itself.
#include "gl_matrix_log.h"

#include <GL/glew.h>
#include <cstdio>
#include <dlfcn.h>

namespace {

// The log that records calls. It is set by the first MatrixLog built while none is open and
// cleared only by that same log's destructor.
MatrixLog* g_open = nullptr;

template <typename F>
F Real(const char* name)
{
    // RTLD_NEXT finds the next definition after this one, so each wrapper below reaches GL's own
    // function rather than itself; a null result is possible.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

std::string ToString(const MatrixCall& call)
{
    // Indexed by MatrixCall::Op, so this order must match the enum's.
    static const char* const kNames[] = {"push", "pop", "scale", "rotate", "strip"};
    char text[96];
    // snprintf cuts off anything longer than the 96-character buffer.
    std::snprintf(text, sizeof text, "%s(%g, %g, %g, %g)", kNames[call.op], call.args[0], call.args[1], call.args[2],
                  call.args[3]);
    return text;
}

MatrixLog::MatrixLog()
{
    if (g_open == nullptr)
        g_open = this;
}
MatrixLog::~MatrixLog()
{
    if (g_open == this)
        g_open = nullptr;
}
void MatrixLog::Begin(GLenum mode)
{
    // The strip's index is the count of primitives recorded before it, taken before the recorder
    // adds this one; the first strip after Clear logs 0.
    calls.push_back({MatrixCall::kStrip, {static_cast<float>(primitives.size()), 0, 0, 0}});
    VertexRecorder::Begin(mode);
}
void MatrixLog::Clear()
{
    calls.clear();
    primitives.clear();
}

extern "C" {

void GLAPIENTRY glPushMatrix()
{
    if (g_open != nullptr)
        g_open->Add({MatrixCall::kPush});
    // The lookup runs once, on the first call, and the function-local static keeps its result.
    static const auto real = Real<void (*)()>("glPushMatrix");
    if (real != nullptr)
        real();
}

void GLAPIENTRY glPopMatrix()
{
    if (g_open != nullptr)
        g_open->Add({MatrixCall::kPop});
    static const auto real = Real<void (*)()>("glPopMatrix");
    if (real != nullptr)
        real();
}

void GLAPIENTRY glScalef(GLfloat x, GLfloat y, GLfloat z)
{
    if (g_open != nullptr)
        g_open->Add({MatrixCall::kScale, {x, y, z, 0}});
    static const auto real = Real<void (*)(GLfloat, GLfloat, GLfloat)>("glScalef");
    if (real != nullptr)
        real(x, y, z);
}

void GLAPIENTRY glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z)
{
    if (g_open != nullptr)
        g_open->Add({MatrixCall::kRotate, {angle, x, y, z}});
    static const auto real = Real<void (*)(GLfloat, GLfloat, GLfloat, GLfloat)>("glRotatef");
    if (real != nullptr)
        real(angle, x, y, z);
}

}  // extern "C"
