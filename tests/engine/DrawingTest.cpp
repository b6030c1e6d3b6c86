/*
 * Draws small scenes into a real window, reads the pixels back and compares them with letters at
 * chosen points. The scene is 100 x 100 points on a surface of 200 x 200 pixels, so a point is two
 * pixels wide. Test pictures are written to disk first and loaded by path, as a sprite would load
 * any other. Draw call counts belong to the last draw, so they are read after colorsAt has drawn.
 */
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "proj.desktop/window/Window.h"
#include "tests/engine/EngineTest.h"

using namespace engine;

namespace {

constexpr Pixel RED_PIXEL{255, 0, 0, 255};
constexpr Pixel BLUE_PIXEL{0, 0, 255, 255};
constexpr Color BLUE{0, 0, 255};

class DrawingTest : public EngineTest {
protected:
    // A function-local static is built on the first call and lives until the program ends, so the
    // tests of this suite draw into one window.
    static void SetUpTestSuite() { static const Window surface(Size{200, 200}); }

    /// The colour at each point as a letter: r, b, w(hite), . (black) or ? for any other.
    std::string colorsAt(std::initializer_list<Vec2> points) {
        director.draw();
        const Image shot = director.getRenderer()->readPixels();
        std::string letters;
        for (const Vec2 point : points) {
            // Scene y grows upwards and image rows grow downwards, hence the flip. Point (40, 60)
            // reads column 80 of row 199 - 120 = 79.
            const Pixel pixel =
                shot.at(static_cast<int>(point.x * 2), shot.height - 1 - static_cast<int>(point.y * 2));
            const Color color{pixel.r, pixel.g, pixel.b};
            // The match is exact, so a blended or smeared edge gives '?' and fails the comparison.
            letters += color == RED     ? 'r'
                       : color == BLUE  ? 'b'
                       : color == WHITE ? 'w'
                       : color == BLACK ? '.'
                                        : '?';
        }
        return letters;
    }

    static Ref<DrawNode> box(Rect area) {
        auto shape = make<DrawNode>();
        shape->drawRoundedRect(area, 0);
        return shape;
    }

    /// Red in its top-left quarter, and transparent elsewhere.
    static std::string cornerPicture() {
        Image image(40, 40);
        // Row 0 is the top of the picture. Centred on (50, 50) the 40 pixel picture covers 30 to
        // 70, and its red quarter is x 30 to 50, y 50 to 70.
        for (int y = 0; y < 20; ++y)
            std::fill_n(&image.at(0, y), 20, RED_PIXEL);
        return writePicture("corner.png", image);
    }
};

TEST_F(DrawingTest, SpritesStandUprightFlipAndSurviveAPurge) {
    Sprite* sprite = scene->addChild(make<Sprite>(cornerPicture()));
    sprite->setPosition({50, 50});
    EXPECT_EQ(colorsAt({{40, 60}, {60, 60}, {40, 40}}), "r..");
    // The sprite is still on stage while the cache lets go of what is idle, and it must draw
    // correctly afterwards. Flipped, its red quarter moves to x 50 to 70.
    TextureCache::instance().purgeUnused();
    TextureCache::instance().unloadIdle();
    TextureCache::instance().unloadIdle();
    sprite->setFlippedX(true);
    EXPECT_EQ(colorsAt({{40, 60}, {60, 60}}), ".r");
}

TEST_F(DrawingTest, NegativeZLiesUnderTheParentAndOpacityBlends) {
    Node* parent = scene->addChild(make<LayerColor>(RED, OPAQUE, Size{50, 100}));
    // The child covers the whole scene but has z -1, so the parent's red hides its left half and
    // blue shows only to the right.
    parent->addChild(make<LayerColor>(BLUE, OPAQUE), -1);
    EXPECT_EQ(colorsAt({{25, 50}, {75, 50}}), "rb");

    scene->addChild(make<LayerColor>(BLACK, 128));
    const Pixel dimmed = director.capture({10, 10, 4, 4})->at(0, 0);
    // Black at 128 of 255 leaves 255 * (1 - 128 / 255) = 127 of the red, give or take rounding.
    EXPECT_NEAR(dimmed.r, 127, 1);
    EXPECT_EQ(dimmed.a, OPAQUE);
}

TEST_F(DrawingTest, StencilsNestInvertAndHonourTheAlphaThreshold) {
    ClippingNode* outer = scene->addChild(make<ClippingNode>());
    outer->setStencil(box({10, 10, 80, 80}));
    outer->addChild(make<LayerColor>(BLUE, OPAQUE));
    ClippingNode* inner = outer->addChild(make<ClippingNode>());
    const auto hole = make<Sprite>(cornerPicture());
    hole->setPosition({50, 50});
    inner->setStencil(hole);
    inner->setInverted(true);
    inner->addChild(make<LayerColor>(RED, OPAQUE));
    // Added after the inner node, so it shows whether the outer stencil is back in force once the
    // nested one is done.
    outer->addChild(box({0, 0, 100, 20}));

    const auto probe = [this] {
        // In order: outside the outer box, inside it but off the hole picture, on the picture's
        // red quarter, on its transparent part, on the white strip, and on the strip below the
        // outer box.
        return colorsAt({{5, 50}, {20, 50}, {40, 60}, {60, 40}, {50, 15}, {50, 5}});
    };
    EXPECT_EQ(probe(), ".rbbw.");
    // Until now the hole's whole rectangle counted, transparent pixels included. With a threshold
    // of 0.5 only its red quarter cuts, so the fourth point turns from blue to red.
    inner->setAlphaThreshold(0.5f);
    EXPECT_EQ(probe(), ".rbrw.");
}

TEST_F(DrawingTest, ClippingLayoutsAndLoadingBarsCutToTheirRectangle) {
    Layout* window = scene->addChild(make<Layout>(Size{100, 50}));
    window->setClipping(true);
    LoadingBar* bar =
        window->addChild(make<LoadingBar>(writePicture("bar.png", plainImage(100, 100, BLUE_PIXEL))));
    bar->setPosition({50, 50});
    bar->setPercent(30);
    // At 30 percent the bar fills x 0 to 30, which splits 28 from 32. The point at y 55 is above
    // the 50 point high layout and is cut off.
    EXPECT_EQ(colorsAt({{28, 25}, {32, 25}, {28, 55}}), "b..");
}

TEST_F(DrawingTest, UnorderedSiblingsBatchByTextureAndOffScreenOnesCostNothing) {
    const std::string ball = writePicture("ball.png", plainImage(500, 500, BLUE_PIXEL));
    const std::string badge = writePicture("badge.png", plainImage(4, 4, RED_PIXEL));
    for (int i = 0; i < 8; ++i) {
        Sprite* sprite = scene->addChild(make<Sprite>(ball));
        sprite->setPosition({10 + 10 * i, 50});
        // Each ball becomes 8 points wide. The mark's scale cancels this, so it shows at its own 4
        // points: at x 80 it covers 78 to 82, and 83 is ball again.
        sprite->setScale(8.0f / 500);
        Sprite* mark = sprite->addChild(make<Sprite>(badge));
        mark->setPosition({250, 250});
        mark->setScale(500.0f / 8);
    }
    // Lies at x -70 to -30 with a third texture, so drawing it would raise the count above 2.
    scene->addChild(make<Sprite>(cornerPicture()))->setPosition({-50, 50});
    scene->setChildrenUnordered(true);
    EXPECT_EQ(colorsAt({{80, 50}, {83, 50}}), "rb");
    // In tree order the textures would alternate ball, badge, ball, badge. Two calls mean that the
    // siblings were regrouped by texture with the badges still on top.
    EXPECT_EQ(director.getRenderer()->drawCalls(), 2);
}

TEST_F(DrawingTest, SmallPicturesShareADrawCallWithoutBleedingIntoEachOther) {
    for (const auto& [x, fill] : {std::pair(25, RED_PIXEL), std::pair(75, BLUE_PIXEL)}) {
        Sprite* half =
            scene->addChild(make<Sprite>(writePicture(format("%d.png", x), plainImage(2, 2, fill))));
        half->setPosition({x, 50});
        half->setScale(25);
    }
    // The halves meet at x 50, and the points lie one unit inside their edges. Colour leaking in
    // from a neighbouring picture would no longer match exactly.
    EXPECT_EQ(colorsAt({{1, 50}, {49, 74}, {51, 26}, {99, 50}}), "rrbb");
    EXPECT_EQ(director.getRenderer()->drawCalls(), 1);
}

TEST_F(DrawingTest, AnOutlineSurroundsACentredGlyph) {
    Label* label = scene->addChild(make<Label>("I", "system", 60));
    label->setPosition({50, 50});
    label->setOutline(RED, 6);
    // Points come in pairs mirrored about the centre, so a glyph that is off centre fails on one
    // side. Offsets of 19 hit the letter, 25 and 7 the outline, and 32 lies beyond both.
    EXPECT_EQ(
        colorsAt({{50, 50}, {50, 69}, {50, 31}, {50, 75}, {50, 25}, {43, 50}, {57, 50}, {50, 82}, {50, 18}}),
        "wwwrrrr..");
}

TEST_F(DrawingTest, ArmaturePartsFollowTheirKeysAndParents) {
    const std::string dot = writePicture("dot.png", plainImage(6, 6, RED_PIXEL));
    addArmatureFile(writeFile("arm.json", format(R"({"name": "arm",
        "parts": [{"name": "shoulder"}, {"name": "hand", "parent": "shoulder", "pos": [0, 30], "image": "%s"}],
        "movements": [{"duration": 1, "tracks": {"shoulder": [{"t": 0, "rotation": 0}, {"t": 1, "rotation": 180}]}}]})",
                                                 dot)));
    Armature* arm = scene->addChild(make<Armature>("arm"));
    arm->setPosition({50, 50});
    arm->playWithIndex(0);
    director.runFor(0.5f);
    // The hand has no track of its own. Halfway through, the shoulder has turned 90 degrees
    // clockwise, which carries the hand from 30 above to 30 to the right.
    EXPECT_EQ(colorsAt({{80, 50}, {50, 80}}), "r.");
}

TEST_F(DrawingTest, ATruncatedPictureIsReportedByName) {
    // Sixty bytes still hold the PNG signature and header, so the file starts like a good picture
    // and breaks off later.
    const std::string path = writeFile("cut.png", files::read(cornerPicture())->substr(0, 60));
    scene->addChild(make<Sprite>(path));
    director.draw();
    expectReported(path);
}

} // namespace
