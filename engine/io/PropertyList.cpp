/*
 * Converts between XML property lists and `Dictionary`, using pugixml to read and plain string
 * building to write. `readContainer` and `readValue` call each other down the tree, and a failure
 * at any depth makes `parse` give up the whole result. Writing walks the map, so entries come out
 * sorted by key, whatever their order in the file. Nested dictionaries are shared and constant: to
 * change one, copy it, edit the copy and set it again.
 */
#include "engine/io/PropertyList.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Base64.h"
#include "engine/io/Files.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace engine {
namespace {

// The top dictionary has depth 0, so containers at depth 32 are still read and one at 33 fails the
// parse.
constexpr int MAX_NESTING = 32;
constexpr std::string_view PROLOGUE = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                                      "<plist version=\"1.0\">\n";

bool readContainer(pugi::xml_node container, Dictionary& into, int depth);

bool readValue(pugi::xml_node value, std::string_view key, Dictionary& into, int depth) {
    const std::string_view kind = value.name();
    if (kind == "string" || kind == "integer" || kind == "real" || kind == "date") {
        into.set(key, value.child_value());
    } else if (kind == "true" || kind == "false") {
        into.set(key, kind == "true" ? "1" : "0");
    } else if (kind == "data") {
        // Decoded bytes are stored as an ordinary text, so a reader of the dictionary cannot tell
        // data from a string.
        into.set(key, decodeBase64(value.child_value()));
    } else if (Dictionary nested;
               (kind == "dict" || kind == "array") && readContainer(value, nested, depth + 1)) {
        into.set(key, std::move(nested));
    } else {
        // Reached by an unknown element, by a container that failed to read, and by a key with no
        // value after it, whose null node has an empty name.
        return false;
    }
    return true;
}

// Steps over text between elements. A null node passes through and ends the caller's loop.
pugi::xml_node elementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

// An array numbers its elements, while a dictionary takes them in pairs of key and value. When a
// key occurs twice, the later value replaces the earlier. Since keys sort as text, entry "10" of a
// long array comes before "2" in `entries`; look elements up by number to keep their order.
bool readContainer(pugi::xml_node container, Dictionary& into, int depth) {
    if (depth > MAX_NESTING)
        return false;
    const bool isArray = std::string_view(container.name()) == "array";
    int index = 0;
    for (auto node = elementFrom(container.first_child()); node; node = elementFrom(node.next_sibling())) {
        const std::string key = isArray ? std::to_string(index++) : node.child_value();
        if (!isArray) {
            if (std::string_view(node.name()) != "key")
                return false;
            // Moves from the key to its value, from which the loop then steps on to the next key.
            node = elementFrom(node.next_sibling());
        }
        if (!readValue(node, key, into, depth))
            return false;
    }
    return true;
}

// Tells whether a text survives being written as a string. A carriage return counts as unfit
// because XML parsers turn it into a newline. The refused range starts at U+FFFD, the replacement
// character, so a text containing that goes out as data too.
bool fitsInXml(std::string_view text) {
    constexpr char32_t FIRST_NONCHARACTER = 0xfffd;
    constexpr char32_t LAST_NONCHARACTER = 0xffff;
    while (!text.empty()) {
        const char32_t code = takeCodePoint(text);
        if ((code < ' ' && code != '\n' && code != '\t') ||
            (code >= FIRST_NONCHARACTER && code <= LAST_NONCHARACTER))
            return false;
    }
    return true;
}

// Goes through the text once, so the ampersands it writes are not escaped again.
void writeEscaped(std::string& xml, std::string_view text) {
    for (const char letter : text) {
        if (letter == '&')
            xml += "&amp;";
        else if (letter == '<')
            xml += "&lt;";
        else if (letter == '>')
            xml += "&gt;";
        else
            xml += letter;
    }
}

void writeDictionary(std::string& xml, const Dictionary& dictionary) {
    xml += "<dict>\n";
    for (const auto& [key, entry] : dictionary.entries()) {
        xml += "<key>";
        writeEscaped(xml, key);
        xml += "</key>";
        // What was read as an array is written as a dictionary with the keys "0", "1" and so on.
        if (entry.nested) {
            writeDictionary(xml, *entry.nested);
        } else if (fitsInXml(entry.text)) {
            xml += "<string>";
            writeEscaped(xml, entry.text);
            xml += "</string>\n";
        } else {
            xml += "<data>" + encodeBase64(entry.text) + "</data>\n";
        }
    }
    xml += "</dict>\n";
}

} // namespace

std::optional<Dictionary> Dictionary::parse(std::string_view xml) {
    pugi::xml_document document;
    // The extra flag keeps a text made up of blanks alone, which the default mode would drop.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return std::nullopt;
    // Asking a null node for a child gives another null node, so one test covers both steps.
    const pugi::xml_node top = document.child("plist").child("dict");
    Dictionary dictionary;
    if (!top || !readContainer(top, dictionary, 0))
        return std::nullopt;
    return dictionary;
}

std::optional<Dictionary> Dictionary::loadAsset(std::string_view path) {
    const auto xml = files::readAsset(path);
    if (!xml)
        return std::nullopt;
    auto dictionary = parse(*xml);
    if (!dictionary)
        reportMissing(path, "not a property list");
    return dictionary;
}

std::string Dictionary::serialize() const {
    std::string xml(PROLOGUE);
    writeDictionary(xml, *this);
    return xml += "</plist>\n";
}

// A non-null `nested` is what marks an entry as a dictionary. The pointer returned is valid until
// the entry is erased or the dictionary cleared.
const std::string* Dictionary::findText(std::string_view key) const {
    const auto found = items.find(key);
    return found == items.end() || found->second.nested ? nullptr : &found->second.text;
}

const Dictionary* Dictionary::findDictionary(std::string_view key) const {
    const auto found = items.find(key);
    return found == items.end() ? nullptr : found->second.nested.get();
}

std::string Dictionary::text(std::string_view key, std::string_view fallback) const {
    const std::string* found = findText(key);
    return found ? *found : std::string(fallback);
}

// `from_chars` leaves the fallback in place when no number starts the text or it is out of range,
// as with "abc" or "1e99". Trailing characters are ignored, so "12px" gives 12. "inf" and "nan" do
// parse, hence the final test.
float Dictionary::number(std::string_view key, float fallback) const {
    float value = fallback;
    if (const std::string* found = findText(key))
        std::from_chars(found->data(), found->data() + found->size(), value);
    return std::isfinite(value) ? value : fallback;
}

// Assigning the whole entry also drops a dictionary that was stored under the key.
void Dictionary::set(std::string_view key, std::string value) {
    slot(key) = {std::move(value), nullptr};
}

void Dictionary::set(std::string_view key, Dictionary value) {
    slot(key) = {{}, std::make_shared<const Dictionary>(std::move(value))};
}

void Dictionary::erase(std::string_view key) {
    if (const auto found = items.find(key); found != items.end())
        items.erase(found);
}

// The lower bound is either the key itself or the place where it belongs, so it serves as the
// insertion hint and saves a second search.
Dictionary::Entry& Dictionary::slot(std::string_view key) {
    auto place = items.lower_bound(key);
    if (place == items.end() || place->first != key)
        place = items.emplace_hint(place, key, Entry{});
    return place->second;
}

} // namespace engine
