// The bubble emitter with real textures and a real GL context.
#include "gfx/temp_folder.h"
#include "gl/gl_fixture.h"
#include "objects/bubble_emitter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// Each test gets a fresh GL context and its own emitter, and TearDown deletes the emitter's three
// texture names. Deleting name 0 is ignored, so this also holds when Init failed.
class BubblesGL : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MakeTestGLContext());
        // Drains any errors left by context creation, so the check in TearDown sees only errors
        // the test itself raised.
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    void TearDown() override
    {
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        glDeleteTextures(2, bubbles.m_texBubble);
        glDeleteTextures(1, &bubbles.m_texRays);
    }

    // Reads the width of level 0 and leaves texture 0 bound. A width of 0 means no image was ever
    // uploaded to that name.
    static GLint Width(GLuint texture)
    {
        GLint w = 0;
        glBindTexture(GL_TEXTURE_2D, texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glBindTexture(GL_TEXTURE_2D, 0);
        return w;
    }

    CBubbleEmitter bubbles;
};

// The two sprites come with pictures; the ray texture has none to restore.
TEST_F(BubblesGL, InitLoadsTheTexturesAndRemovesTheFiles)
{
    ASSERT_TRUE(bubbles.Init(200));
    const GLuint names[] = {bubbles.m_texBubble[0], bubbles.m_texBubble[1], bubbles.m_texRays};
    for (GLuint name : names)
        EXPECT_TRUE(glIsTexture(name)) << name;
    EXPECT_NE(names[0], names[1]);
    EXPECT_NE(names[1], names[2]);
    EXPECT_GT(Width(names[0]), 0);
    EXPECT_GT(Width(names[1]), 0);
    // The ray texture has a name but no image, so its width stays 0.
    EXPECT_EQ(Width(names[2]), 0);
    // Init must delete every file it extracted into the temp folder once the textures are loaded.
    const std::string folder = GetTempFolder();
    for (const char* file :
         {"Particle1.ad", "Particle1.bmp", "Particle2.ad", "Particle2.bmp", "GuangXian.ad", "GuangXian.bmp"})
        EXPECT_FALSE(std::filesystem::exists(folder + file)) << file;
}

// The scene set-up's warm-up, with rays as well, leaves GL without errors.
TEST_F(BubblesGL, WarmUpRendersCleanly)
{
    ASSERT_TRUE(bubbles.Init(200));
    bubbles.SetHidden(FALSE);
    // Runs 200 frames with a first argument of 100 and a second argument alternating between 0 and
    // 1. The emitter's count must settle at that 100.
    for (int i = 0; i < 200; ++i)
        bubbles.Render(200 - 100, i % 2, 1);
    EXPECT_EQ(bubbles.m_nCount, 100);
}

// Bubble 0 (even) shows "Particle2", bubble 1 (odd) "Particle1": two bubbles
// side by side on sprites of two colours, read back from an offscreen target.
TEST_F(BubblesGL, NeighboursAlternateTheSprites)
{
    // The entry point is null when the context lacks framebuffer objects.
    if (!glGenFramebuffers)
        GTEST_SKIP() << "no framebuffer objects";
    ASSERT_TRUE(bubbles.Init(2));
    bubbles.SetHidden(FALSE);
    const GLuint loaded[2] = {bubbles.m_texBubble[0], bubbles.m_texBubble[1]};
    // Swaps the loaded sprites for 1x1 solid textures: index 0 red, index 1 blue. Bubble 0 then
    // shows index 1 (blue) and bubble 1 shows index 0 (red).
    glDeleteTextures(2, loaded);
    const GLubyte red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
    glGenTextures(2, bubbles.m_texBubble);
    for (int i = 0; i < 2; ++i) {
        glBindTexture(GL_TEXTURE_2D, bubbles.m_texBubble[i]);
        // Without a non-mipmap minification filter, a texture with only level 0 is incomplete and
        // would not sample its colour.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, i == 0 ? red : blue);
    }
    for (int i = 0; i < 2; ++i) {
        PARTICLE& p = bubbles.m_pParticles[i];
        p = PARTICLE{};
        // With the jitter, the centres fall between -1.1 and -0.91 and between 0.9 and 1.09.
        p.x = i == 0 ? -1.1f : 0.9f;  // jitter adds 0 to 0.19
        p.size = 0.5f;
        p.life = 100;
    }

    constexpr int W = 64, H = 32;
    GLuint fbo = 0, colour = 0;
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, W, H);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));

    // Saves all attributes and both matrices, so the viewport and projection set here are undone
    // afterwards.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glViewport(0, 0, W, H);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // 4 units over 64 pixels is 16 per unit, so x = -1 lands on pixel 16 and x = 1 on pixel 48. On
    // the y axis, 2 units over 32 rows puts y = 0 on row 16.
    glOrtho(-2, 2, -1, 1, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    bubbles.Render(2, FALSE, 1);
    std::vector<GLubyte> pixels(W * H * 4);
    // The read happens while the offscreen framebuffer is still bound, so it comes from the
    // renderbuffer.
    glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &colour);
    glDeleteFramebuffers(1, &fbo);

    // Bubble centres at x = -1 and 1 (+- 0.1): pixels 16 and 48 of 64, row 16.
    const GLubyte* left = &pixels[(16 * W + 16) * 4];
    // Each pixel is 4 RGBA bytes at index (row * W + column) * 4.
    const GLubyte* right = &pixels[(16 * W + 48) * 4];
    EXPECT_EQ(left[0], 0);
    EXPECT_EQ(left[2], 255);
    EXPECT_EQ(right[0], 255);
    EXPECT_EQ(right[2], 0);
}

}  // namespace
