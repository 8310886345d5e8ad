#include "engine/render/context_handover.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/platform/window.h"

namespace tarnwick {
namespace {

class ContextHandoverTest : public testing::Test {
protected:
    std::unique_ptr<Window> window = Window::Offscreen();
    EGLContext context = eglGetCurrentContext();
};

TEST_F(ContextHandoverTest, WorkRunsElsewhereInTheContextWhichComesBack) {
    std::thread::id worker;
    EGLContext lent = EGL_NO_CONTEXT;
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
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_EQ(pixel, (std::array<std::uint8_t, 4>{0, 255, 0, 255}));
    // Taken once, it stays here.
    handover.reset();
    EXPECT_EQ(eglGetCurrentContext(), context);
}

TEST_F(ContextHandoverTest, WhatTheWorkThrowsReachesTakeWithTheContextBack) {
    ContextHandover handover([] { throw std::runtime_error("refused"); });
    EXPECT_THROW(handover.Take(), std::runtime_error);
    EXPECT_EQ(eglGetCurrentContext(), context);
    EXPECT_NO_THROW(handover.Take());
}

}  // namespace
}  // namespace tarnwick
