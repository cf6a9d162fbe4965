/*
 * Collects translated texts from XML and puts them into text fields. Both importers fill the same
 * table, by identifier and then by language code, so a later import overrides single texts and
 * leaves the others. `initTextField` replaces identifiers in braces through `getString`, which
 * also picks the fallback language.
 */
#include "game/localisation/StringTable.h"

#include "runtime/core/Error.h"
#include "runtime/display/TextField.h"

#include <pugixml.hpp>

namespace game {
namespace {

pugi::xml_document parse(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw rt::Error(fmt::format("string table: {}", result.description()));
    return document;
}

} // namespace

void StringTable::importXML(std::string_view xml) {
    const pugi::xml_document document = parse(xml);
    for (const pugi::xml_node entry : document.document_element()) {
        for (const pugi::xml_node text : entry) {
            if (!text.first_child()) throw rt::Error(fmt::format("string table: <{}> is empty", text.name()));
            // The identifier is a child element beside the texts, so the loop stores it too, under
            // "identifier".
            entries_[entry.child_value("identifier")][text.name()] = text.child_value();
        }
    }
}

void StringTable::importXMLv2(std::string_view xml) {
    const pugi::xml_document document = parse(xml);
    for (const pugi::xml_node entry : document.document_element()) {
        for (const pugi::xml_node text : entry) {
            // Here an empty text is accepted; `getString` treats it like a missing one.
            entries_[entry.attribute("identifier").value()][text.name()] = text.child_value();
        }
    }
}

std::string StringTable::getString(const std::string& identifier, const Language& language) const {
    const auto entry = entries_.find(identifier);
    if (entry == entries_.end()) return "";
    const auto textIn = [&texts = entry->second](const std::string& code) {
        return texts.contains(code) ? texts.at(code) : "";
    };
    // A borrowed text language is final: if it has no text, the result is empty and English is not
    // tried.
    if (language.textLanguage) return textIn(*language.textLanguage);
    return textIn(textIn(language.name).empty() ? "en_us" : language.name);
}

void StringTable::initTextField(rt::TextField& field, const Language& language) const {
    std::string result;
    std::size_t opening = std::string::npos;
    for (const char character : field.text()) {
        // A later brace replaces an earlier one, so only the innermost pair counts.
        if (character == '{') opening = result.size();
        result += character;
        if (character != '}' || opening == std::string::npos) continue;

        // In "Hi {a}" the brace is at 3 and the size is 6, so one character from 4 is taken: "a".
        const std::string text = getString(result.substr(opening + 1, result.size() - opening - 2), language);
        // An unknown identifier stays visible with its braces. Inserted text is not searched for
        // braces, as the loop reads the field's original text.
        if (!text.empty()) result.replace(opening, std::string::npos, text);
        opening = std::string::npos;
    }
    field.setText(std::move(result));

    rt::TextFormat format = field.format();
    format.embedFonts = language.embedFonts;
    if (language.forceFont) format.font = *language.forceFont;
    field.setFormat(format);
}

} // namespace game
