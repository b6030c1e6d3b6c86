#pragma once

#include <string>
#include <vector>

/// Turns the English wording of a tutorial text into the text to display. A language file holds one text
/// a line, in the order of TUTORIAL_KEYS.
class LocalizeLang {
public:
    /// Starts out in English.
    static LocalizeLang* sharedInstance();

    /// Loads the file of a language code, or the English one when that language has none.
    void setLanguage(const std::string& code);
    /// The key itself when it is unknown or the language file has no line for it.
    std::string getLocaleLangByKey(const std::string& key) const;

    /// Splits as a reader of lines does: empty pieces are kept, but for one after the last separator.
    static std::vector<std::string> split_string(const std::string& text, char separator);
    /// The same, appending to `pieces`.
    static void split(const std::string& text, char separator, std::vector<std::string>& pieces);

private:
    LocalizeLang();
    void initDictLangKeys();

    std::vector<std::string> keys;
    std::string languageFile;
    std::vector<std::string> values;
};
