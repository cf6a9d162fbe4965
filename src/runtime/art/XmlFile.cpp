/*
 * Reads files whole and parses them as XML, noting where lines end so that a byte offset from the
 * parser can be told as "path:line".
 */
#include "runtime/art/XmlFile.h"

#include "runtime/art/ArtError.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace rt {

std::string readFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Error("cannot read " + file.string());
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

XmlFile::XmlFile(std::string name, std::string path, const std::string& text)
    : name_(std::move(name)), path_(std::move(path)) {
    // This comes before parsing because the message of a parse error already needs the line ends.
    for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
    }
    const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size());
    if (!result) throw ArtError(locate(result.offset) + ": " + result.description());
}

std::string XmlFile::locate(std::ptrdiff_t offset) const {
    return path_ + ":" + std::to_string(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1);
}

void XmlNode::fail(const std::string& reason) const {
    throw ArtError(locate() + ": " + reason);
}

} // namespace rt
