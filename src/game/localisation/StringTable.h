#pragma once

#include "game/localisation/Language.h"

#include <map>
#include <string_view>

namespace rt {
class TextField;
}

namespace game {

/// Texts by identifier and language code, as the sponsor supplies them in XML. The game's own texts are not here:
/// they are the frames of localised clips. Importing throws rt::Error on XML that is not of the form.
class StringTable {
public:
    /// Each entry names itself in an `<identifier>` element, and none of its elements may be empty.
    void importXML(std::string_view xml);
    /// Each entry names itself in an `identifier` attribute.
    void importXMLv2(std::string_view xml);

    /// Empty when there is none.
    std::string getString(const std::string& identifier, const Language& language) const;
    /// Replaces each "{identifier}" in the field that has a text, and applies the language's font settings.
    void initTextField(rt::TextField& field, const Language& language) const;

private:
    std::map<std::string, std::map<std::string, std::string>> entries_;
};

} // namespace game
