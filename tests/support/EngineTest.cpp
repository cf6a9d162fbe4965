/*
 * Steps the engine, feeds it mouse input and builds clips from XML for the tests. The art library
 * is read on first use and then shared, so clips added by one test remain for later ones.
 */
#include "support/EngineTest.h"

#include "desktop/files/AssetsFolder.h"

namespace tests {

rt::ArtLibrary& sharedLibrary() {
    static rt::ArtLibrary library(desktop::assetsFolder());
    return library;
}

// The engine is a member, so it still exists while this body runs, after any derived fixture is
// gone.
EngineTest::~EngineTest() {
    EXPECT_EQ(engine.failureCount(), expectedFailures) << "the last one: " << engine.lastFailure();
}

void EngineTest::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine.step();
}

void EngineTest::click(rt::Point position) {
    input.mouseMove(position);
    input.mouseDown();
    input.mouseUp();
}

rt::ClipPtr EngineTest::clipFrom(const std::string& xml) {
    // Counts across tests, because the shared library needs a new name for each clip.
    static int count = 0;
    const std::string symbol = "TestClip" + std::to_string(++count);
    const std::string opening = "<clip";
    // Puts the name right after the first clip opening, which the XML must contain; text before it
    // is dropped.
    engine.library().addClips("test", "<art><clip name='" + symbol + "'" +
                                          xml.substr(xml.find(opening) + opening.size()) + "</art>");
    return rt::makeClip(symbol);
}

} // namespace tests
