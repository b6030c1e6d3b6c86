// Every baked file is read by the engine's own loader, which reports what it cannot use or what the file
// names in vain. Any such report fails the test. check_sounds.py does the same for the sounds.

#include "engine/Engine.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/io/Files.h"
#include "engine/ui/Font.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace engine;

namespace {

std::vector<std::string> bakedFiles(const std::string& folder, std::string_view extension) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files::assetPath(folder))) {
        if (entry.path().extension() == extension)
            paths.push_back(entry.path().lexically_relative(files::assetRoot()));
    }
    EXPECT_FALSE(paths.empty()) << extension;
    return paths;
}

} // namespace

TEST(Decoding, Pictures) {
    for (const std::string& path : bakedFiles("", ".png"))
        EXPECT_TRUE(Image::decode(files::readAsset(path).value())) << path;
}

TEST(Decoding, Fonts) {
    for (const std::string& path : bakedFiles("", ".fnt"))
        EXPECT_TRUE(Font::bitmap(path)) << path;
    for (const std::string& path : bakedFiles("", ".ttf"))
        EXPECT_TRUE(Font::trueType(path)) << path;
}

TEST(Decoding, AnimationsAndLayouts) {
    for (const std::string& path : bakedFiles("Image", ".plist")) {
        if (files::readAsset(path).value().find("<key>frames</key>") != std::string::npos)
            SpriteFrameCache::instance().addSheet(path);
        else
            make<ParticleSystem>(path);
    }
    for (const std::string& path : bakedFiles("Image", ".ExportJson"))
        addArmatureFile(path);
    for (const std::string& path : bakedFiles("Image", ".json")) {
        if (path != "Image/styles.json")
            loadLayout(path);
    }
}
