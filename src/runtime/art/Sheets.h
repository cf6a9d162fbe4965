#pragma once

#include "runtime/art/Element.h"
#include "runtime/core/Geometry.h"

#include <memory>
#include <mutex>

namespace rt {

class Picture;

/// The numbers in a text, with blanks or commas between them. Throws Error on anything else.
std::vector<double> parseNumbers(std::string_view text);

/// The SVG sheets of the library. Each is parsed when it is needed, and only a few stay so.
class Sheets {
public:
    void add(const std::string& name, const std::filesystem::path& file);
    std::vector<std::string> names() const;

    /// These throw Error when there is no such sheet or picture.
    std::vector<std::string> pictureNames(const std::string& sheet);
    std::shared_ptr<const Picture> picture(const std::string& name);
    /// "path:line" of a picture's element.
    std::string locate(const std::string& picture);

    /// An SVG document that stands alone: `content` with everything it refers to, from whatever sheet.
    /// Its bare "#id"s are looked up in `homeSheet`. Several threads may call this, and only this, at once.
    std::string compose(const XmlNode& content, const std::string& homeSheet, const Rect& bounds);

private:
    class Composer;

    struct Sheet {
        std::filesystem::path path;
        std::unique_ptr<XmlFile> file;
        NodeIndex ids;
    };

    std::string composeLocked(const XmlNode& content, const std::string& homeSheet, const Rect& bounds);
    XmlNode nodeOf(const std::string& picture);
    /// Nobody may hold a node of a sheet across this.
    void closeIfCrowded();
    const Sheet& open(const std::string& name);
    std::optional<XmlNode> find(const std::string& sheet, std::string_view id);

    std::mutex composing_;
    std::map<std::string, Sheet> sheets_;
    std::map<std::string, std::shared_ptr<const Picture>> pictures_;
};

} // namespace rt
