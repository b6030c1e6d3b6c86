/*
 * Checks that stored data survives a round trip through text and disk, and that broken files are
 * reported under their path rather than stopping the program. The last test runs a table of bad
 * contents through their loaders, one file per case. Each report is cleared before the next case,
 * so one cannot stand in for another.
 */
#include "engine/audio/Audio.h"
#include "engine/io/UserDefaults.h"
#include "tests/engine/EngineTest.h"

#include <filesystem>

using namespace engine;

namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, PropertyListsGiveEveryTextBackAsItWas) {
    // Covers markup characters, line ends, blanks, multi-byte characters, bytes that are not valid
    // UTF-8, and control bytes. The last entry gives its length, as the string would otherwise end
    // at the zero byte.
    const std::string texts[] = {"", " ", "a<b>&\"c\"", "line\nbreak\r\n", "é😀", "\xff\xfe", {"\0\1", 2}};
    for (const std::string& text : texts) {
        Dictionary inner;
        inner.set("k&y", text);
        Dictionary outer;
        outer.set("inner", inner);
        const auto parsed = Dictionary::parse(outer.serialize());
        ASSERT_TRUE(parsed);
        // The default differs from all the texts, so an empty text that got lost reads "absent"
        // and fails.
        EXPECT_EQ(parsed->findDictionary("inner")->text("k&y", "absent"), text);
    }
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldFile) {
    const std::string path = writeFile("save", "old");
    // A directory occupies the name with ".new" added, which makes the write fail. The old
    // contents must still be readable.
    std::filesystem::create_directory(path + ".new");
    EXPECT_FALSE(files::write(path, "new"));
    EXPECT_EQ(files::read(path), "old");
}

TEST_F(FilesTest, UserDefaultsOutlastARun) {
    const std::vector<std::uint8_t> bytes{0, 255, 13, 60};
    UserDefaults::instance().setBytes("level", bytes);
    // This value does not fit in 32 bits, so a narrower type on the way would lose it.
    UserDefaults::instance().setInteger("time", 1LL << 40);
    ASSERT_TRUE(UserDefaults::instance().flush());

    std::string home = files::writableFolder();
    files::setWritableFolder(home + "/elsewhere");
    // The default comes back from the other folder, which shows that values are not simply kept in
    // memory. After the switch back they have to come from what flush wrote.
    EXPECT_EQ(UserDefaults::instance().getInteger("time", -1), -1);
    files::setWritableFolder(std::move(home));
    EXPECT_EQ(UserDefaults::instance().getInteger("time"), 1LL << 40);
    EXPECT_EQ(UserDefaults::instance().getBytes("level"), bytes);
}

TEST_F(FilesTest, MalformedAssetsAreReportedByName) {
    // SDL picks its audio driver when audio is opened, so this has to be set first. The dummy
    // driver needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio::open());
    const auto layout = [](const std::string& path) { loadLayout(path); };
    const auto sheet = [](const std::string& path) { SpriteFrameCache::instance().addSheet(path); };
    const std::pair<std::string, std::function<void(const std::string&)>> cases[] = {
        {R"({"children": [{"name": )", layout},
        {R"({"children": 3})", layout},
        {R"({"type": "Slider"})", layout},
        {R"({"pos": [1]})", layout},
        {R"({"style": "a", "styles": {"a": {"style": "a"}}})", layout},
        {R"({"style": "a", "styles": {"a": {"children": [{"style": "a"}]}}})", layout},
        {std::string(100000, '['), layout},
        {"<plist><dict><key>frames</key>", sheet},
        {"<plist><dict><key>frames</key></dict></plist>", sheet},
        {"<plist><dict/></plist>", sheet},
        {R"({"parts": [{"name": "a", "parent": "a"}]})",
         [](const std::string& path) { addArmatureFile(path); }},
        {"junk", [](const std::string& path) { make<ParticleSystem>(path); }},
        {"\x89PNG", [](const std::string& path) { make<Sprite>(path); }},
        {"junk", [](const std::string& path) { make<Label>("text", path, 20); }},
        {"common lineHeight=20\nchar id=65", [](const std::string& path) { make<Label>("A", path); }},
        {"junk", [](const std::string& path) { audio::playEffect(path); }},
        {"junk", [](const std::string& path) { audio::playMusic(path, true); }},
    };
    int number = 0;
    for (const auto& [contents, load] : cases) {
        // Each case gets its own path, so a result kept for an earlier file cannot hide a failure.
        const std::string path = writeFile(format("bad%d", ++number), contents);
        load(path);
        expectReported(path);
    }
    audio::close();
}

} // namespace
