// GL contexts of windows on the toolkit's OpenGL contexts (GLX on X11).
#include "platform/glcontext.h"

#include "dc_internal.h"
#include "glew_loader.h"
#include "native.h"

#include <QOpenGLContext>
#include <cstdio>

// Wraps one toolkit context; wglCreateContext makes it and wglDeleteContext frees it.
struct HGLRC__ {
    QOpenGLContext context;
};

namespace {

// One current context and its window for the whole process, set by wglMakeCurrent and cleared by
// it or by wglDeleteContext.
HGLRC g_current = nullptr;
HWND g_currentWindow = nullptr;

NativeWindow* WindowOf(HDC dc) { return dc && IsLiveWindow(dc->hwnd) ? dc->hwnd->window : nullptr; }

}  // namespace

// Only format 1 exists. The descriptor is turned into a surface format stored on the window for
// SetPixelFormat; 24 or more colour bits give 8 bits per channel, fewer give 5, so 16 gives 5.
int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* pfd)
{
    if (!WindowOf(dc) || !pfd)
        return 0;
    const DWORD needed = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
    if ((pfd->dwFlags & needed) != needed || pfd->iPixelType != PFD_TYPE_RGBA)
        return 0;
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior((pfd->dwFlags & PFD_DOUBLEBUFFER) ? QSurfaceFormat::DoubleBuffer
                                                             : QSurfaceFormat::SingleBuffer);
    const int channel = pfd->cColorBits >= 24 ? 8 : 5;
    format.setRedBufferSize(channel);
    format.setGreenBufferSize(channel);
    format.setBlueBufferSize(channel);
    format.setAlphaBufferSize(pfd->cAlphaBits);
    format.setDepthBufferSize(pfd->cDepthBits);
    format.setStencilBufferSize(pfd->cStencilBits);
    // Swaps wait for nothing: the frame timer paces the game.
    format.setSwapInterval(0);
    dc->hwnd->format = format;
    return 1;
}

// Must follow ChoosePixelFormat, whose stored format it applies; FALSE when the native window
// cannot be made again.
BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR*)
{
    NativeWindow* w = WindowOf(dc);
    if (!w || format != 1)
        return FALSE;
    // The visual is fixed when the native window is made: remake it with this format.
    if (w->handle())
        w->destroy();
    w->setFormat(dc->hwnd->format);
    w->create();
    if (!w->handle())
        return FALSE;
    dc->pixelFormat = format;
    return TRUE;
}

// Needs a native window, so SetPixelFormat must have run. A depth buffer under 24 bits only prints
// a warning; the context is still returned.
HGLRC wglCreateContext(HDC dc)
{
    NativeWindow* w = WindowOf(dc);
    if (!w || !w->handle())
        return nullptr;
    auto* rc = new HGLRC__;
    rc->context.setFormat(w->requestedFormat());
    if (!rc->context.create()) {
        delete rc;
        return nullptr;
    }
    const int depth = rc->context.format().depthBufferSize();
    if (depth >= 0 && depth < 24)
        std::fprintf(stderr, "parvolune: only a %d-bit depth buffer is offered\n", depth);
    return rc;
}

BOOL wglMakeCurrent(HDC dc, HGLRC context)
{
    if (!context) {
        if (g_current)
            g_current->context.doneCurrent();
        g_current = nullptr;
        g_currentWindow = nullptr;
        return TRUE;
    }
    NativeWindow* w = WindowOf(dc);
    if (!w || !context->context.makeCurrent(w))
        return FALSE;
    g_current = context;
    g_currentWindow = dc->hwnd;
    // When the entry points fail to load the result is FALSE although the context stays current.
    return LoadGlEntryPoints() ? TRUE : FALSE;
}

HGLRC wglGetCurrentContext() { return g_current; }

BOOL wglDeleteContext(HGLRC context)
{
    if (!context)
        return FALSE;
    // A current context is released first so that no deleted context stays recorded as current.
    if (context == g_current) {
        context->context.doneCurrent();
        g_current = nullptr;
        g_currentWindow = nullptr;
    }
    delete context;
    return TRUE;
}

BOOL SwapBuffers(HDC dc)
{
    NativeWindow* w = WindowOf(dc);
    // Swaps only on the window the current context was made current on.
    if (!w || !g_current || g_currentWindow != dc->hwnd)
        return FALSE;
    if (!w->isExposed())
        return FALSE;  // nothing on screen to swap to
    g_current->context.swapBuffers(w);
    return TRUE;
}
