#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace rt {

/// The whole of a file. Throws Error when it cannot be read.
std::string readFile(const std::filesystem::path& file);

/// A parsed file of clips or pictures that can tell on which line a node stands.
class XmlFile {
public:
    /// `name` is the library's name for it and `path` the one in messages. Throws Error when it is not well formed.
    XmlFile(std::string name, std::string path, const std::string& text);

    const std::string& name() const { return name_; }
    pugi::xml_node root() const { return document_.document_element(); }
    /// "path:line".
    std::string locate(pugi::xml_node node) const { return locate(node.offset_debug()); }

private:
    std::string locate(std::ptrdiff_t offset) const;

    std::string name_;
    std::string path_;
    std::vector<std::ptrdiff_t> lineEnds_;
    pugi::xml_document document_;
};

/// An element, with the file that it stands in.
struct XmlNode {
    const XmlFile* file = nullptr;
    pugi::xml_node node;

    std::string locate() const { return file->locate(node); }
    /// Throws ArtError at this element.
    [[noreturn]] void fail(const std::string& reason) const;
};

} // namespace rt
