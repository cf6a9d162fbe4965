/*
 * Turns the written name of a key into a key event. Modifier prefixes are taken off first; what
 * remains is looked up as a name, and failing that must be a single visible character.
 */
#include "tools/replay/KeyNames.h"

#include "runtime/core/Error.h"
#include "tools/replay/InQuotes.h"

#include <cctype>
#include <map>
#include <string>

namespace tools {
namespace {

// Names match in lower case only. The page keys type no character, so they give just a key code.
const std::map<std::string_view, rt::KeyEvent> namedKeys = {
    {"space", {rt::keys::space, rt::keys::space}},
    {"enter", {rt::keys::enter, rt::keys::enter}},
    {"escape", {rt::keys::escape, rt::keys::escape}},
    {"esc", {rt::keys::escape, rt::keys::escape}},
    {"backspace", {rt::keys::backspace, rt::keys::backspace}},
    {"tab", {rt::keys::tab, rt::keys::tab}},
    {"pageup", {rt::keys::pageUp}},
    {"pagedown", {rt::keys::pageDown}},
};

// Shortens `text` only if the prefix is there.
bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

rt::Modifiers takeModifiers(std::string_view& name) {
    rt::Modifiers modifiers;
    // Prefixes may come in any order. From "ctrl++" one "ctrl+" is taken, and "+" is left as the
    // key.
    while (true) {
        if (takePrefix(name, "ctrl+")) {
            modifiers.ctrl = true;
        } else if (takePrefix(name, "alt+")) {
            modifiers.alt = true;
        } else if (takePrefix(name, "shift+")) {
            modifiers.shift = true;
        } else {
            return modifiers;
        }
    }
}

} // namespace

rt::KeyEvent parseKey(std::string_view name) {
    const rt::Modifiers modifiers = takeModifiers(name);
    if (const auto named = namedKeys.find(name); named != namedKeys.end()) {
        return {named->second.keyCode, named->second.charCode, modifiers};
    }
    // The cast keeps bytes above 127 from turning negative, which the <cctype> functions do not
    // allow. 0 stands for an empty or longer name and fails the test below.
    const int character = name.size() == 1 ? static_cast<unsigned char>(name[0]) : 0;
    if (!std::isgraph(character)) throw rt::Error("there is no key " + inQuotes(name));
    const int capital = std::toupper(character);
    // Letters and digits share the key code of the capital, other characters get 0: "a" gives 65
    // and character 97, "shift+a" gives 65 for both, "+" gives 0 and 43.
    return {std::isalnum(character) ? capital : 0, static_cast<char32_t>(modifiers.shift ? capital : character),
            modifiers};
}

} // namespace tools
