/*
 * Checks that a key's text is found by position: the key at index n takes line n of the language
 * file. The test swaps the asset folder for small files of its own.
 */
#include "state/LocalizeLang.h"
#include "engine/io/Files.h"
#include "state/TutorialTable.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace engine;

TEST(LocalizeLang, TakesATextFromTheLineOfItsKey) {
    const std::string english = files::readAsset("Languages/tuto_en.txt").value_or("");
    // A missing or extra line would shift the texts after it.
    EXPECT_EQ(LocalizeLang::split_string(english, '\n').size(), TUTORIAL_KEYS.size());
    LocalizeLang& language = *LocalizeLang::sharedInstance();

    std::string assets = files::assetRoot();
    files::setAssetRoot(files::writableFolder());
    std::filesystem::create_directory(files::assetPath("Languages"));
    EXPECT_TRUE(files::write(files::assetPath("Languages/tuto_en.txt"), "one\n"));
    EXPECT_TRUE(files::write(files::assetPath("Languages/tuto_fr.txt"), "un\n\ntrois\n"));

    language.setLanguage("fr");
    // An empty line still counts, otherwise "trois" would move up to key 1.
    EXPECT_EQ(language.getLocaleLangByKey(TUTORIAL_KEYS[1]), "");
    EXPECT_EQ(language.getLocaleLangByKey(TUTORIAL_KEYS[2]), "trois");
    EXPECT_EQ(language.getLocaleLangByKey(TUTORIAL_KEYS[3]), TUTORIAL_KEYS[3]);
    EXPECT_EQ(language.getLocaleLangByKey("no key"), "no key");
    // There is no German file, so English steps in.
    language.setLanguage("de");
    EXPECT_EQ(language.getLocaleLangByKey(TUTORIAL_KEYS[0]), "one");

    // The instance is shared, so the real folder must return before English is loaded again.
    files::setAssetRoot(std::move(assets));
    language.setLanguage("en");
}
