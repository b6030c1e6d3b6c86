#pragma once

#include "engine/Engine.h"
#include "engine/io/Files.h"

#include <gmock/gmock.h>

/// An empty scene of 100 x 100 points on stage, whose frames last a tenth of a second.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        director.setDesignSize({100, 100});
        director.setFrameInterval(0.1f);
        scene = engine::make<engine::Scene>();
        director.runScene(scene);
    }
    ~EngineTest() override { director.reset(); }

    void frame() { director.update(director.getFrameInterval()); }

    void tap(engine::Vec2 point) {
        director.touchDown(point);
        director.touchUp(point);
    }

    /// Returns the full path, which loaders take as it is.
    static std::string writeFile(std::string_view name, std::string_view contents) {
        std::string path = engine::files::writablePath(name);
        EXPECT_TRUE(engine::files::write(path, contents));
        return path;
    }

    static std::string writePicture(std::string_view name, const engine::Image& image) {
        std::string path = engine::files::writablePath(name);
        EXPECT_TRUE(image.savePng(path));
        return path;
    }

    static engine::Image plainImage(int width, int height, engine::Pixel fill) {
        engine::Image image(width, height);
        image.pixels.assign(image.pixels.size(), fill);
        return image;
    }

    /// Expects that the file was reported, and takes it off the record.
    static void expectReported(const std::string& path) {
        EXPECT_THAT(engine::missingAssets(), testing::Contains(testing::HasSubstr(path)));
        engine::clearMissingAssets();
    }

    engine::Director& director = engine::Director::instance();
    engine::Ref<engine::Scene> scene;
};
