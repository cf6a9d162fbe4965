/*
 * Paints the same random pixels with narrow and with wide vectors and demands images equal to the
 * bit. A trial makes a random source and a random target, copies the target, paints the source
 * over one with each kind of vectors and compares the two pixel lists. The random numbers come
 * from one generator with a fixed seed, so a failing trial comes again on the next run of the same
 * build; adding or dropping a draw changes the images after it.
 */
#include "runtime/render/Blitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tests {
namespace {

using Pixels = std::vector<std::uint32_t>;

enum class Ink { scattered, round, solid };

/// Premultiplied pixels of every kind, clear, opaque and in between: scattered, or within an ellipse as round art has,
/// with an empty margin as a raster has, or nearly all opaque.
rt::Surface randomImage(std::mt19937& random, int width, int height, Ink ink) {
    rt::Surface image = rt::makeSurface(width, height);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image.get()));
    const int stride = cairo_image_surface_get_stride(image.get()) / 4;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Measured from the middle of the image in parts of its size, -0.5 to 0.5, so the
            // limit of 0.25 below is a radius of one half, squared.
            const double across = (x + 0.5) / width - 0.5;
            const double down = (y + 0.5) / height - 0.5;
            const bool isOutside = ink == Ink::round && (x == 0 || y == 0 || x == width - 1 || y == height - 1 ||
                                                         across * across + down * down > 0.25);
            // Out of 16 solid pixels about 14 are opaque, one is clear and one takes a random
            // alpha; the other inks share the three kinds out evenly.
            const std::uint32_t kind = ink == Ink::solid ? random() % 16 : random() % 3;
            const std::uint32_t alpha = isOutside || kind == 0 ? 0 : kind == 2 ? random() % 256 : 255;
            // Premultiplied colour may not exceed its alpha: with alpha 128 a channel lies between
            // 0 and 128.
            const auto channel = [&] { return alpha == 0 ? 0 : random() % (alpha + 1); };
            pixels[y * stride + x] = alpha << 24 | channel() << 16 | channel() << 8 | channel();
        }
    }
    // Cairo has to be told of pixels written directly before it uses the surface again.
    cairo_surface_mark_dirty(image.get());
    return image;
}

Pixels pixelsOf(const rt::Surface& image) {
    cairo_surface_flush(image.get());
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image.get()));
    const int stride = cairo_image_surface_get_stride(image.get()) / 4;
    // Rows are joined without the padding of the stride, so the lists hold nothing but visible
    // pixels.
    Pixels pixels;
    for (int y = 0; y < cairo_image_surface_get_height(image.get()); ++y)
        pixels.insert(pixels.end(), data + y * stride, data + y * stride + cairo_image_surface_get_width(image.get()));
    return pixels;
}

/// A copy of the image, to paint the same over with each kind of vectors.
rt::Surface copyOf(const rt::Surface& image) {
    const int width = cairo_image_surface_get_width(image.get());
    const int height = cairo_image_surface_get_height(image.get());
    rt::Surface copy = rt::makeSurface(width, height);
    rt::copy({image.get(), {0, 0, width, height}}, {copy.get(), {0, 0, width, height}}, {0, 0, width, height});
    return copy;
}

// The wide vectors do in one step what the narrow ones do in two or four, and handle the ends of rows and the empty
// stretches apart: every pixel must still come out the same, to the bit.
class BlitterTest : public testing::Test {
protected:
    void SetUp() override {
        if (rt::widestVectors() == rt::Vectors::narrow) GTEST_SKIP() << "this processor has no wide vectors";
    }

    // GoogleTest makes a new fixture for each test, so each starts from the same seed.
    std::mt19937 random{17};
    static constexpr int side = 120;
};

TEST_F(BlitterTest, WideVectorsTurnAndScaleToTheSamePixels) {
    struct Case {
        double degrees, scaleX, scaleY, alpha;
    };
    const Case cases[] = {{0, 1, 1, 1},        {0, 0.7, 0.7, 1},      {33, 0.62, 0.62, 1}, {90, 1.3, 1.3, 0.5},
                          {-140, 0.5, 1.7, 1}, {200, -0.8, 0.8, 0.3}, {12, 2.4, 2.4, 1},   {271, 0.3, 0.3, 0.75}};
    for (const auto& [degrees, scaleX, scaleY, alpha] : cases) {
        for (int trial = 0; trial < 12; ++trial) {
            const int width = 3 + static_cast<int>(random() % 60);
            const int height = 3 + static_cast<int>(random() % 60);
            const rt::Surface source = randomImage(random, width, height, Ink::round);
            const rt::Surface narrow = randomImage(random, side, side, Ink::scattered);
            const rt::Surface wide = copyOf(narrow);
            const double angle = degrees * M_PI / 180;
            // The last two terms put the source near the middle of the target but off the pixel
            // grid: 60 plus up to 99 / 37, about 2.68, across, and up to 99 / 41, about 2.41,
            // down.
            const rt::Matrix toTarget =
                rt::Matrix{scaleX * std::cos(angle), scaleX * std::sin(angle),     -scaleY * std::sin(angle),
                           scaleY * std::cos(angle), 60 + (random() % 100) / 37.0, 60 + (random() % 100) / 41.0} *
                rt::Matrix::translation({-width / 2.0, -height / 2.0});
            // Rows of every length, to the last four pixels and beyond, some reaching past the source.
            const rt::PixelRect area{static_cast<int>(random() % 60), static_cast<int>(random() % 60),
                                     1 + static_cast<int>(random() % 60), 1 + static_cast<int>(random() % 60)};
            // The area begins at 59 at the latest and is at most 60 long, so it ends by 119,
            // within the side of 120.
            for (const auto& [target, vectors] : {std::pair{&narrow, rt::Vectors::narrow}, {&wide, rt::Vectors::wide}})
                rt::blitTransformed({source.get(), {0, 0, width, height}}, toTarget, alpha,
                                    {target->get(), {0, 0, side, side}}, area, vectors);
            ASSERT_EQ(pixelsOf(narrow), pixelsOf(wide))
                << degrees << "° " << scaleX << " x " << scaleY << " at " << alpha << ", trial " << trial;
        }
    }
}

TEST_F(BlitterTest, WideVectorsLayPixelsOverPixelsTheSame) {
    for (const double alpha : {1.0, 0.6, 0.05}) {
        for (int trial = 0; trial < 30; ++trial) {
            const int width = 1 + static_cast<int>(random() % 40);
            const int height = 1 + static_cast<int>(random() % 20);
            // Solid art gives long opaque runs, round art clear margins; a round source one or two
            // pixels wide or high is all margin, and so clear.
            const rt::Surface source = randomImage(random, width, height, trial % 2 == 0 ? Ink::solid : Ink::round);
            const rt::Surface narrow = randomImage(random, side, side, Ink::scattered);
            const rt::Surface wide = copyOf(narrow);
            // Ends by 79 + 40 = 119 across and 79 + 20 = 99 down, so the source lies wholly inside
            // the target.
            const rt::PixelRect placed{static_cast<int>(random() % 80), static_cast<int>(random() % 80), width, height};
            for (const auto& [target, vectors] : {std::pair{&narrow, rt::Vectors::narrow}, {&wide, rt::Vectors::wide}})
                rt::blit({source.get(), placed}, alpha, {target->get(), {0, 0, side, side}}, {0, 0, side, side},
                         vectors);
            ASSERT_EQ(pixelsOf(narrow), pixelsOf(wide)) << width << " x " << height << " at " << alpha;
        }
    }
}

} // namespace
} // namespace tests
