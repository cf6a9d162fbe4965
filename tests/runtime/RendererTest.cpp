/*
 * Draws stages and compares pixels. The main check takes one renderer through a series of changes,
 * where draw repaints what changed and returns those areas, and sets its image against that of a
 * new renderer that has to paint everything; a difference of up to 3 per channel passes. Other
 * tests look at single pixels, or at the returned areas to see that hidden or distant parts were
 * left alone. Images hold their rows without padding, so a pixel of this stage is at row * 640 +
 * column.
 */
#include "runtime/render/Renderer.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/display/Graphic.h"
#include "runtime/display/Shape.h"
#include "runtime/render/Picture.h"
#include "support/EngineTest.h"

namespace tests {
namespace {

using Image = std::vector<std::uint32_t>;

class RendererTest : public EngineTest {
protected:
    static Image imageOf(const rt::Renderer& renderer) {
        const rt::Pixels pixels = renderer.pixels();
        Image image;
        // The stride counts pixels and may exceed the width, as it does with borrowed pixels; the
        // surplus is left out so that images of different strides compare.
        for (const std::uint32_t* row = pixels.data; row < pixels.data + pixels.height * pixels.stride;
             row += pixels.stride) {
            image.insert(image.end(), row, row + pixels.width);
        }
        return image;
    }

    Image drawAfresh() {
        // A renderer with no earlier draw has nothing to reuse.
        rt::Renderer renderer(1);
        renderer.draw(stage);
        return imageOf(renderer);
    }

    /// A picture of `svg`, which goes on from the document's opening tag.
    static std::shared_ptr<rt::Graphic> picture(const std::string& svg, const rt::Rect& bounds) {
        // The string is copied into the callback, as the picture may ask for it after the caller's
        // temporary is gone.
        return std::make_shared<rt::Graphic>(
            std::make_shared<rt::Picture>(bounds, [svg] { return "<svg xmlns='http://www.w3.org/2000/svg' " + svg; }));
    }

    static std::shared_ptr<rt::Graphic> disc() {
        return picture("viewBox='-15 -15 30 30'><circle r='15' fill='#fc4'/></svg>", {-15, -15, 30, 30});
    }

    // The greatest gap in a single colour channel, alpha left aside: 0x33aa66 against 0x30aa6a
    // gives 4, from blue. The other image must have at least as many pixels as the first.
    static int largestDifference(const Image& one, const Image& other) {
        int largest = 0;
        for (std::size_t index = 0; index < one.size(); ++index) {
            for (const int shift : {0, 8, 16}) {
                const auto channel = [&](const Image& image) { return static_cast<int>(image[index] >> shift & 0xFF); };
                largest = std::max(largest, std::abs(channel(one) - channel(other)));
            }
        }
        return largest;
    }

    // The nested clip has 7 frames and the scene 12, so the two drift apart as they loop. The
    // parts bring in a glow, a scale that runs to 0, a crop with alpha, swaying, and a text that
    // enters at frame 4.
    rt::ClipPtr scene = clipFrom(R"(<clip frames='12'>
        <place name='under' picture='cast/poses#boss' x='200' y='200'/>
        <place picture='cast/poses#zorvo' x='150' y='180' until='9'><key frame='9' x='260' rotation='80' scale='0'/><glow/></place>
        <clip x='300' y='200' crop='-40 -40 80 80 12' alpha='.6' frames='7'>
            <place picture='cast/poses#angry'><sway x='45'/></place><place picture='cast/poses#kind'/>
        </clip>
        <place picture='cast/poses#rocket' x='420' y='300' rotation='40' scaleX='.2' scaleY='2'><sway rotation='20'/></place>
        <text x='170' y='120' width='80' height='20' from='4'>Hello</text>
    </clip>)");
};

TEST_F(RendererTest, RepaintingWhatChangedGivesTheSameAsRepaintingAll) {
    stage.addChild(scene);
    rt::Renderer renderer(1);
    // 14 draws go past the end of the 12 frames, so the jump back to the first frame is drawn too.
    for (int frame = 0; frame < 14; ++frame) {
        // Adding a child that is already there puts it on top: a change of depth without a change
        // of place.
        if (frame == 5) scene->addChild(scene->clip("under"));
        renderer.draw(stage);
        ASSERT_LE(largestDifference(imageOf(renderer), drawAfresh()), 3) << "frame " << frame;
        step();
    }
    // The last step came after the last draw, so this one catches up and the next has nothing left
    // to repaint.
    renderer.draw(stage);
    EXPECT_TRUE(renderer.draw(stage).empty());
}

TEST_F(RendererTest, DrawsAllOverBorrowedPixelsAndThenWhatChangedButNeverPastTheirRows) {
    stage.addChild(scene);
    rt::Renderer renderer(1);
    renderer.draw(stage);
    const auto [data, width, height, ownStride] = renderer.pixels();
    // Seven spare pixels end each row: with a width of 640 they are columns 640 to 646, which must
    // keep their filler.
    const int stride = width + 7;
    constexpr std::uint32_t untouched = 0x12345678;
    std::vector<std::uint32_t> borrowed(static_cast<std::size_t>(stride) * height, untouched);
    // The borrowed pixels hold nothing but filler, so the next draw has to cover the whole picture
    // although the renderer has already drawn this stage.
    renderer.drawInto(borrowed.data(), stride);
    for (int frame = 0; frame < 8; ++frame) {
        renderer.draw(stage);
        ASSERT_LE(largestDifference(imageOf(renderer), drawAfresh()), 3) << "frame " << frame;
        step();
    }
    for (int row = 0; row < height; ++row) {
        const auto margin = borrowed.begin() + row * stride + width;
        ASSERT_TRUE(std::all_of(margin, margin + (stride - width), [](auto pixel) { return pixel == untouched; }));
    }
}

TEST_F(RendererTest, TurningRoundArtRepaintsOnlyRoundItsInk) {
    // Round art in a square frame, as wheels and the hero are.
    const auto document = [] {
        return std::string("<svg xmlns='http://www.w3.org/2000/svg' viewBox='-20 -20 40 40'>"
                           "<circle r='20' fill='#fff'/></svg>");
    };
    const auto disc =
        std::make_shared<rt::Graphic>(std::make_shared<rt::Picture>(rt::Rect{-20, -20, 40, 40}, document));
    stage.addChild(disc);
    disc->setPosition({100, 100});
    rt::Renderer renderer(1);
    renderer.draw(stage);
    // Turned, the square frame would reach 28 past the centre. What changed lies where the disc was or is.
    double before = 20;
    // The last value is how far the disc reaches, 20 times the greater scale, so 1.5 gives 30.
    for (const auto& [rotation, scaleX, scaleY, now] :
         {std::tuple{45.0, 1.0, 1.0, 20.0}, {30.0, 1.0, 1.0, 20.0}, {20.0, -1.0, 1.0, 20.0}, {60.0, 1.5, 0.5, 30.0}}) {
        disc->setRotation(rotation);
        disc->setScaleX(scaleX);
        disc->setScaleY(scaleY);
        // Both the old and the new place may need repainting, with 4 to spare. A plain turn allows
        // 24, less than the 28 of the turned frame, so repainting by the frame would fail; the
        // last case allows 34.
        const int reach = static_cast<int>(std::max(before, now)) + 4;
        before = now;
        const rt::PixelRect near{100 - reach, 100 - reach, 2 * reach, 2 * reach};
        for (const rt::PixelRect& area : renderer.draw(stage)) EXPECT_TRUE(near.contains(area)) << rotation;
        ASSERT_LE(largestDifference(imageOf(renderer), drawAfresh()), 3) << rotation;
    }
}

TEST_F(RendererTest, AWallWithAWindowHidesWhatPassesBehindItAndShowsItThroughTheWindow) {
    // A solid wall round an empty window, as a level's ground is, with a disc behind it and one in front.
    const auto behind = disc();
    // Both outlines run the same way round, so it takes the even-odd rule to leave the inner one
    // open. On the stage the window spans x 154 to 337 and y 150 to 250.
    const auto wall = picture("viewBox='0 0 300 200'><path fill-rule='evenodd' fill='#3a6' "
                              "d='M0 0h300v200H0zM54 50h183v100H54z'/></svg>",
                              {0, 0, 300, 200});
    const auto inFront = disc();
    for (const auto& object : {behind, wall, inFront}) stage.addChild(object);
    wall->setPosition({100, 100});
    rt::Renderer renderer(1);
    // The right edge of the disc behind goes from 145 to 168 and passes 154 after frame 9, while
    // the disc in front crosses wall and window from right to left.
    for (int frame = 0; frame < 24; ++frame) {
        // Out of the wall and into the window, a pixel at a time, over the window's edge at x 154.
        behind->setPosition({130.0 + frame, 200});
        inFront->setPosition({400 - 13.0 * frame, 170});
        renderer.draw(stage);
        ASSERT_LE(largestDifference(imageOf(renderer), drawAfresh()), 3) << "frame " << frame;
    }
    // The wall's last column before the window, in front of the disc.
    EXPECT_EQ(imageOf(renderer)[200 * renderer.pixels().width + 153] & 0xFFFFFF, 0x33aa66u);
}

TEST_F(RendererTest, WhatChangesUnderASolidBarIsNotRepaintedUnlessSomethingChangesOverIt) {
    // A bar such as the one along the foot of a level, with a disc passing behind it and one passing in front.
    const auto behind = disc();
    const auto bar = picture("viewBox='0 0 300 60'><rect width='300' height='60' fill='#3a6'/></svg>", {0, 0, 300, 60});
    const auto inFront = disc();
    for (const auto& object : {behind, bar, inFront}) stage.addChild(object);
    bar->setPosition({100, 100});
    behind->setPosition({150, 130});
    inFront->setPosition({500, 300});
    rt::Renderer renderer(1);
    // Once they have been rasterised, the pictures are known by their ink.
    renderer.draw(stage);
    renderer.draw(stage);
    struct Step {
        rt::Point behind, inFront, bar;
        bool isSeen;
    };
    // Each step is judged against the one before. The bar first covers y 100 to 160 and a disc at
    // y 130 covers 115 to 145, so moving it behind the bar changes nothing visible.
    for (const auto& [behindAt, inFrontAt, barAt, isSeen] : {
             Step{{180, 130}, {500, 300}, {100, 100}, false}, // wholly behind the bar
             Step{{200, 130}, {250, 130}, {100, 100}, true},  // and one in front comes over it
             Step{{250, 132}, {250, 130}, {100, 100}, false}, // which stays
             Step{{280, 130}, {500, 300}, {100, 100}, true},  // and goes
             Step{{280, 130}, {500, 300}, {110, 95}, true},   // the bar moves
             Step{{285, 128}, {500, 300}, {110, 95}, false},
         }) {
        behind->setPosition(behindAt);
        inFront->setPosition(inFrontAt);
        bar->setPosition(barAt);
        const auto areas = renderer.draw(stage);
        EXPECT_EQ(!areas.empty(), isSeen) << "with the hidden disc at " << behindAt.x;
        ASSERT_LE(largestDifference(imageOf(renderer), drawAfresh()), 3) << "with the hidden disc at " << behindAt.x;
    }
}

TEST_F(RendererTest, CroppedBandsThatMeetOnAHalfPixelLeaveNoGapBetweenThem) {
    // A sky of two bands, each in its own crop, held half a pixel off the grid as a climbing sky is.
    const auto sky = std::make_shared<rt::Container>();
    for (const auto& [top, color] : {std::pair{0, "#c7a"}, {200, "#d9b"}}) {
        const auto band = std::make_shared<rt::Container>();
        band->crop = rt::Crop{{0, 1.0 * top, 640, 200}};
        band->addChild(
            std::make_shared<rt::Graphic>(std::make_shared<rt::Picture>(rt::Rect{0, 1.0 * top, 640, 200}, [=] {
                return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 {} 640 200'>"
                                   "<rect y='{}' width='640' height='200' fill='{}'/></svg>",
                                   top, top, color);
            })));
        sky->addChild(band);
    }
    stage.addChild(sky);
    for (const double y : {-100.5, -100.25, -100.6, 20.5, 20.4}) {
        sky->setY(y);
        const Image image = drawAfresh();
        // With the sky at -100.5 the bands meet at 99.5, so rows 98 to 100 are checked. The colour
        // refused is the bare backdrop, which a gap would show.
        const int seam = static_cast<int>(200 + y);
        for (int row = seam - 1; row <= seam + 1; ++row)
            EXPECT_NE(image[row * 640 + 320], 0xFF171046) << "row " << row << " with the sky at " << y;
    }
}

TEST_F(RendererTest, TheBackdropShowsBetweenSolidBandsThatMoveTogetherAndThroughAFadedOne) {
    // Two solid bands with a gap between them: none hides all that changes when they move, and both hide some.
    const auto sky = std::make_shared<rt::Container>();
    for (const auto& [top, color] : {std::pair{0, "#c7a"}, {210, "#d9b"}}) {
        sky->addChild(
            std::make_shared<rt::Graphic>(std::make_shared<rt::Picture>(rt::Rect{0, 1.0 * top, 640, 200}, [=] {
                return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 {} 640 200'>"
                                   "<rect y='{}' width='640' height='200' fill='{}'/></svg>",
                                   top, top, color);
            })));
    }
    // The last child is the band added last, from y 210 to 410, below the gap of 10.
    const rt::DisplayObjectPtr lower = sky->children().back();
    stage.addChild(sky);
    rt::Renderer renderer(1);
    // The expected mix of band and backdrop: at alpha 0.5 red is (221 + 23) / 2 = 122, green
    // rounds 84.5 up to 85 and blue 128.5 up to 129.
    const auto lowerAt = [](double alpha) {
        const auto channel = [alpha](int shift) {
            return static_cast<std::uint32_t>(
                       std::lround((0xdd99bb >> shift & 0xFF) * alpha + (0x171046 >> shift & 0xFF) * (1 - alpha)))
                   << shift;
        };
        return Image{channel(16) | channel(8) | channel(0)};
    };
    for (const auto& [x, y, alpha] :
         {std::tuple{0, 0, 1.0}, {0, 7, 1.0}, {-30, 7, 1.0}, {-30, -12, 0.5}, {25, 40, 1.0}}) {
        sky->setPosition({1.0 * x, 1.0 * y});
        lower->setAlpha(alpha);
        renderer.draw(stage);
        const Image image = imageOf(renderer);
        const auto at = [&](int column, int row) { return image[row * 640 + column] & 0xFFFFFF; };
        EXPECT_EQ(at(320, 205 + y), 0x171046u) << "in the gap, with the sky at " << x << ", " << y;
        EXPECT_EQ(at(320, 100 + y), 0xcc77aau) << "on the upper band";
        EXPECT_LE(largestDifference(Image{at(320, 300 + y)}, lowerAt(alpha)), 2) << "on the lower band";
        // Moved right by 25, the bands leave columns 0 to 24 bare. With x at 0 or less, column x -
        // 1 would lie outside the image.
        if (x > 0) {
            EXPECT_EQ(at(x - 1, 100 + y), 0x171046u) << "left of the bands";
        }
        ASSERT_LE(largestDifference(image, drawAfresh()), 3) << x << ", " << y;
    }
}

TEST_F(RendererTest, StillPicturesLookTheSameMergedAsApart) {
    // A name keeps a picture apart.
    const auto backdrop = [&](const std::string& name) {
        return clipFrom("<clip><place picture='places/jungle/sky#planet'/><place " + name +
                        " picture='places/jungle/layers#trees' x='640' y='30' scaleX='-1' alpha='.5'/></clip>");
    };
    const auto merged = backdrop("");
    // Makes sure that merging took place, or the comparison would prove nothing.
    EXPECT_EQ(merged->numChildren(), 1);
    stage.addChild(merged);
    const Image image = drawAfresh();
    // With both on the stage, the half-transparent trees would be laid over each other.
    merged->removeFromParent();
    stage.addChild(backdrop("name='trees'"));
    EXPECT_LE(largestDifference(image, drawAfresh()), 3);
}

TEST_F(RendererTest, QualitiesDifferVisibly) {
    stage.addChild(scene);
    std::vector<Image> images;
    for (const rt::Quality quality : {rt::Quality::low, rt::Quality::medium, rt::Quality::high}) {
        stage.quality = quality;
        images.push_back(drawAfresh());
    }
    EXPECT_GT(largestDifference(images[0], images[1]), 50);
    EXPECT_GT(largestDifference(images[1], images[2]), 50);
}

TEST_F(RendererTest, SnapshotStaysAsItsSourceWas) {
    stage.addChild(scene);
    const Image before = drawAfresh();
    // The bitmap is made before it joins the stage, so it does not contain itself. With the scene
    // hidden, the picture can come from nowhere but the bitmap.
    stage.addChild(std::make_shared<rt::Bitmap>(stage, rt::Stage::area));
    scene->visible = false;
    step(4);
    EXPECT_LE(largestDifference(before, drawAfresh()), 3);
}

TEST_F(RendererTest, AFlatVeilKeptCoarseStillCoversTheStageToItsEdges) {
    stage.addChild(scene);
    stage.addChild(clipFrom("<clip><place picture='screens/widgets#veil'/></clip>"));
    const Image image = drawAfresh();
    for (const auto& [x, y] : {std::pair{4, 4}, {635, 4}, {320, 260}, {4, 515}, {635, 515}})
        EXPECT_EQ(image[y * 640 + x], 0xFF0D0930) << x << ", " << y;
}

TEST_F(RendererTest, MultipliersBrightenAndGlowsSpread) {
    const auto square = std::make_shared<rt::Shape>();
    square->drawRect({10, 0, 20, 40}, {.fill = rt::Color::rgb(0x804020)});
    // Works channel by channel: 0x80 * 1.5 = 0xC0, 0x40 stays, and 0x20 * 0.5 = 0x10.
    square->colorMultiplier = {1.5, 1, 0.5};
    square->filters.emplace_back(rt::GlowFilter{.color = rt::Color::rgb(0x00FF00), .strength = 10});
    stage.addChild(square);
    const Image image = drawAfresh();
    constexpr int row = 20 * 640;
    EXPECT_EQ(image[row + 20], 0xFFC04010);
    // The square fills columns 10 to 29, so 30 is the first pixel of glow, at full strength. By
    // column 40 the glow has ended and the pixel equals the last one of the image.
    EXPECT_EQ(image[row + 30], 0xFF00FF00);
    EXPECT_EQ(image[row + 40], image.back());
}

} // namespace
} // namespace tests
