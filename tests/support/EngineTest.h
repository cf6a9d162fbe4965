#pragma once

#include "runtime/Engine.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputRouter.h"
#include "runtime/display/Stage.h"
#include "tools/headless/HeadlessHost.h"

#include <gtest/gtest.h>

namespace tests {

/// The game's own art, read once for the whole test program. Tests may add clips of their own under new names.
rt::ArtLibrary& sharedLibrary();

/// A test with a windowless engine. It fails on any caught failure that it did not announce.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(rt::Environment environment = {})
        : engine(host.host(std::move(environment)), sharedLibrary(), 1) {}
    ~EngineTest() override;

    void step(int frames = 1);
    void click(rt::Point position);
    /// Makes a clip from the XML of one unnamed `<clip>`.
    rt::ClipPtr clipFrom(const std::string& xml);

    tools::HeadlessHost host;
    rt::Engine engine;
    rt::Stage& stage = engine.stage();
    rt::InputRouter& input = engine.input();
    int expectedFailures = 0;
};

} // namespace tests
