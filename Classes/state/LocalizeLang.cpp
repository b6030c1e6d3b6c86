/*
 * Finds a tutorial text by position: a key's place in TUTORIAL_KEYS is the line of its wording in
 * the language file. The one shared instance fills its keys when it is built and then loads
 * English; setLanguage() later replaces the values alone. Reordering either side without the other
 * would pair keys with the wrong texts.
 */
#include "state/LocalizeLang.h"

#include "engine/io/Files.h"
#include "state/TutorialTable.h"

#include <algorithm>

using namespace engine;

LocalizeLang* LocalizeLang::sharedInstance() {
    static LocalizeLang instance;
    return &instance;
}

LocalizeLang::LocalizeLang() {
    initDictLangKeys();
    setLanguage("en");
}

void LocalizeLang::initDictLangKeys() {
    keys.assign(TUTORIAL_KEYS.begin(), TUTORIAL_KEYS.end());
}

void LocalizeLang::setLanguage(const std::string& code) {
    const std::string path = "Languages/tuto_" + code + ".txt";
    languageFile = files::assetExists(path) ? path : "Languages/tuto_en.txt";
    // An unreadable file leaves no values, so each lookup then returns its key.
    values = split_string(files::readAsset(languageFile).value_or(""), '\n');
}

std::string LocalizeLang::getLocaleLangByKey(const std::string& key) const {
    // An unknown key gives keys.size(), which the first test below rejects.
    const std::size_t line = std::ranges::find(keys, key) - keys.begin();
    return line < keys.size() && line < values.size() ? values[line] : key;
}

std::vector<std::string> LocalizeLang::split_string(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    split(text, separator, pieces);
    return pieces;
}

void LocalizeLang::split(const std::string& text, char separator, std::vector<std::string>& pieces) {
    for (std::size_t start = 0; start < text.size();) {
        // With no separator left, find() gives npos, which min() cuts to the end of the text.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}
