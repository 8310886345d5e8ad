/*
 * Lends the window's EGL context to work on another thread and checks that it comes back with the
 * work's drawing, textures and exceptions. Constructing a handover takes the context off the
 * calling thread; `Take` waits for the work, makes the context current again and rethrows what the
 * work threw. In between, `ShareHere` gives the calling thread a second context to store textures
 * in.
 */
#include "engine/render/context_handover.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <array>
#include <future>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/platform/window.h"

namespace tarnwick {
namespace {

// `window` has to stay declared before `context`: members are initialised in that order, and the
// context read is the one the window made current.
class ContextHandoverTest : public testing::Test {
protected:
    std::unique_ptr<Window> window = Window::Offscreen();
    EGLContext context = eglGetCurrentContext();
};

TEST_F(ContextHandoverTest, WorkRunsElsewhereInTheContextWhichComesBack) {
    std::thread::id worker;
    EGLContext lent = EGL_NO_CONTEXT;
    // The optional lets the test destroy the handover early and look at the context afterwards.
    // The work writes `worker` and `lent` on its own thread, so they are read only after `Take`
    // has waited for it.
    std::optional<ContextHandover> handover(std::in_place, [&] {
        worker = std::this_thread::get_id();
        lent = eglGetCurrentContext();
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    });
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
    handover->Take();

    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(lent, context);
    EXPECT_EQ(eglGetCurrentContext(), context);
    std::array<std::uint8_t, 4> pixel{};
    // Reading green here shows that the worker's clear reached this context's own surface.
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_EQ(pixel, (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
    // Taken once, it stays here.
    handover.reset();
    EXPECT_EQ(eglGetCurrentContext(), context);
}

TEST_F(ContextHandoverTest, WhileLentASecondContextStoresTexturesForTheLentOne) {
    std::promise<void> release;
    // The work blocks until the promise is set, so the context is surely still lent during the
    // checks below. `set_value` has to come before `Take`, which would otherwise wait forever.
    ContextHandover handover([finished = release.get_future().share()] { finished.wait(); });
    EXPECT_TRUE(handover.IsLent());
    ASSERT_TRUE(handover.ShareHere());
    const EGLContext sharing = eglGetCurrentContext();
    EXPECT_NE(sharing, EGL_NO_CONTEXT);
    EXPECT_NE(sharing, context);
    EXPECT_TRUE(handover.ShareHere());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::array<std::uint8_t, 4> stored{10, 200, 30, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, stored.data());

    release.set_value();
    handover.Take();
    EXPECT_EQ(eglGetCurrentContext(), context);
    EXPECT_FALSE(handover.IsLent());
    EXPECT_FALSE(handover.ShareHere());
    GLuint framebuffer = 0;
    // Contexts share textures but not framebuffer objects, so this one is made in the returned
    // context. OpenGL ES 2 reads a texture's pixels back only through a framebuffer.
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    std::array<std::uint8_t, 4> pixel{};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_EQ(pixel, stored);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

TEST_F(ContextHandoverTest, WhatTheWorkThrowsReachesTakeWithTheContextBack) {
    ContextHandover handover([] { throw std::runtime_error("refused"); });
    EXPECT_THROW(handover.Take(), std::runtime_error);
    EXPECT_EQ(eglGetCurrentContext(), context);
    // The exception is delivered once; a second `Take` has nothing left to throw.
    EXPECT_NO_THROW(handover.Take());
}

}  // namespace
}  // namespace tarnwick
