/*
 * Finds SVG pictures by name and turns each into a document of its own. add only notes a path;
 * open parses a sheet when it is first needed and indexes its ids, and nodeOf first closes all
 * sheets when too many are open. picture caches a Picture that is given a function and no node, so
 * that its document can be composed later from a sheet parsed anew. Composing runs under
 * composing_ and leaves the work to a Composer made for that one document, which follows
 * references from sheet to sheet.
 */
#include "runtime/art/Sheets.h"

#include "runtime/art/ArtError.h"
#include "runtime/core/Numbers.h"
#include "runtime/render/Picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <utility>

namespace rt {
namespace {

constexpr const char* paletteSheet = "palette";
// The count may pass this while one document is composed, since sheets are closed only at the
// start of nodeOf.
constexpr int mostOpenSheets = 16;
/// In a sheet, and in a picture with all that it uses, which librsvg draws by recursion: well below what it can.
constexpr int deepestNesting = 100;

// Enters what lies below `parent`, so the root's own id is not indexed. emplace keeps the first of
// two equal ids and reports the second, so within a sheet an id names one element.
void indexIds(const XmlNode& parent, NodeIndex& ids, int depth = 0) {
    if (depth == deepestNesting) parent.fail(fmt::format("the elements are nested more than {} deep", deepestNesting));
    for (const pugi::xml_node child : parent.node.children()) {
        const XmlNode node{parent.file, child};
        const std::string id = child.attribute("id").value();
        if (!id.empty() && !ids.emplace(id, node).second) node.fail("the id '" + id + "' is used twice");
        indexIds(node, ids, depth + 1);
    }
}

Rect viewBoxOf(const XmlNode& node) {
    const auto numbers = blaming(node, [&] { return parseNumbers(node.node.attribute("viewBox").value()); });
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) node.fail("a picture needs a viewBox with an area");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace

// A run of separators counts as one, and an empty text gives no numbers: "0 0, 20,10" gives 0, 0,
// 20 and 10. After the last number `end` is npos, and a search from there gives npos again, which
// ends the loop.
std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (auto begin = text.find_first_not_of(" ,"); begin != std::string_view::npos;) {
        const auto end = text.find_first_of(" ,", begin);
        numbers.push_back(parseNumber(text.substr(begin, end - begin)));
        begin = text.find_first_not_of(" ,", end);
    }
    return numbers;
}

/// Copies SVG elements into one document, and after them whatever they refer to, under ids that cannot clash.
class Sheets::Composer {
public:
    Composer(Sheets& sheets, pugi::xml_node definitions) : sheets_(sheets), definitions_(definitions) {}

    /// Copies `source` as it is seen from outside its sheet: a symbol brings the attributes of the sheet's root.
    pugi::xml_node copyWhole(const XmlNode& source, const std::string& sheet, pugi::xml_node parent) {
        const std::string_view tag = source.node.name();
        if (tag != "symbol" && tag != "svg") return copy(source, sheet, parent);
        const pugi::xml_node group = parent.append_child("g");
        copyAttributes({source.file, source.file->root()}, sheet, group);
        copy(source, sheet, group);
        return group;
    }

private:
    enum class Use { drawn, paint };

    pugi::xml_node copy(const XmlNode& source, const std::string& sheet, pugi::xml_node parent) {
        const std::string_view tag = source.node.name();
        for (const std::string_view banned : {"text", "style", "image", "filter"}) {
            if (tag == banned) source.fail(fmt::format("pictures have no <{}>", tag));
        }
        if (depth_ == deepestNesting) source.fail(tooDeep());
        reach_ = std::max(reach_, ++depth_);
        // A symbol is not drawn where it stands, but a group is.
        const pugi::xml_node made = parent.append_child(tag == "symbol" || tag == "svg" ? "g" : source.node.name());
        copyAttributes(source, sheet, made);
        for (const pugi::xml_node child : source.node.children()) {
            // A defs is left out because import fetches what is referred to straight from the
            // sheet.
            if (child.type() == pugi::node_element && child.name() != std::string_view("defs"))
                copy({source.file, child}, sheet, made);
        }
        --depth_;
        return made;
    }

    static std::string tooDeep() {
        return fmt::format("this is drawn more than {} elements deep, counting those that it uses", deepestNesting);
    }

    void copyAttributes(const XmlNode& source, const std::string& sheet, pugi::xml_node made) {
        for (const pugi::xml_attribute attribute : source.node.attributes()) {
            std::string_view name = attribute.name();
            std::string value = attribute.value();
            // Ids are dropped because import numbers its copies anew. Without the namespace
            // declarations the xlink prefix would be undeclared, hence the plain href below.
            if (name == "id" || name.starts_with("xmlns")) continue;
            if (name == "href" || name == "xlink:href") {
                name = "href";
                value = blaming(source, [&] { return import(value, sheet, Use::drawn); });
            } else if (value.starts_with("url(") && value.ends_with(')')) {
                // Of the seven characters of "url(#a)" the two after the bracket, "#a", go to
                // import, and the value becomes, say, "url(#n0)".
                value = "url(" +
                        blaming(source, [&] { return import(value.substr(4, value.size() - 5), sheet, Use::paint); }) +
                        ")";
            }
            made.append_attribute(name.data()).set_value(value.c_str());
        }
    }

    /// Gives the reference by which the document knows that element.
    std::string import(const std::string& reference, const std::string& home, Use use) {
        const auto hash = reference.find('#');
        if (hash == std::string::npos) throw Error(fmt::format("'{}' names no id", reference));
        const std::string id = reference.substr(hash + 1);
        // "#a" is sought in the home sheet and "trees#a" in the sheet trees. Only the bare form
        // falls back to the palette.
        auto found = sheets_.find(hash == 0 ? home : reference.substr(0, hash), id);
        // A picture may share its id with a paint of the palette.
        if (found && use == Use::paint && found->node.name() == std::string_view("symbol")) found.reset();
        if (!found && hash == 0) found = sheets_.find(paletteSheet, id);
        if (!found) throw Error(fmt::format("there is no '{}'", reference));

        // Within its own sheet a symbol inherits from what uses it, as a group would.
        const bool isForeign = found->file->name() != home;
        // The key tells the two kinds of copy apart, as a foreign symbol is wrapped in its root's
        // attributes and one from the home sheet is not. The entry is made before its element is
        // copied, so an element that refers back to itself finds the entry and is not copied
        // without end. The id is the count of entries before it: n0, then n1.
        const auto [entry, isNew] =
            ids_.try_emplace({found->node, isForeign}, Imported{fmt::format("n{}", ids_.size()), 0});
        // Nested imports add entries to the map, but a std::map leaves the others in place, so
        // this reference holds throughout the copying.
        Imported& imported = entry->second;
        if (isNew) {
            // reach_ starts again from the present depth, so that only this element and what it
            // uses are measured. If it is used at depth 3 and its copying reaches 5, its depth is
            // 2; a later use at 98 just fits and one at 99 throws. The outer reach is merged back
            // afterwards.
            const int outerReach = std::exchange(reach_, depth_);
            const std::string& sheet = found->file->name();
            pugi::xml_node made =
                isForeign ? copyWhole(*found, sheet, definitions_) : copy(*found, sheet, definitions_);
            made.append_attribute("id").set_value(imported.id.c_str());
            imported.depth = reach_ - depth_;
            reach_ = std::max(outerReach, reach_);
        } else {
            // It was copied where it was used first, and may be used deeper now.
            if (depth_ + imported.depth > deepestNesting) throw Error(tooDeep());
            reach_ = std::max(reach_, depth_ + imported.depth);
        }
        return "#" + imported.id;
    }

    struct Imported {
        std::string id;
        /// How deep it is drawn, counting what it uses.
        int depth;
    };

    Sheets& sheets_;
    pugi::xml_node definitions_;
    std::map<std::pair<pugi::xml_node, bool>, Imported> ids_;
    /// The elements being copied, counting into what they use, and the most of them so far. A fault ends the
    /// composer, which need not count them back.
    int depth_ = 0;
    int reach_ = 0;
};

void Sheets::add(const std::string& name, const std::filesystem::path& file) {
    sheets_[name].path = file;
}

std::vector<std::string> Sheets::names() const {
    std::vector<std::string> all;
    for (const auto& entry : sheets_) all.push_back(entry.first);
    return all;
}

std::vector<std::string> Sheets::pictureNames(const std::string& sheet) {
    const XmlFile& file = *open(sheet).file;
    std::vector<std::string> all;
    // Only symbols directly under the root count. A sheet without them is one picture by itself if
    // its root has a viewBox, and goes by the bare sheet name.
    for (const pugi::xml_node symbol : file.root().children("symbol")) {
        const std::string id = symbol.attribute("id").value();
        if (id.empty()) XmlNode{&file, symbol}.fail("a picture needs an id");
        all.push_back(sheet + "#" + id);
    }
    if (all.empty() && file.root().attribute("viewBox")) all.push_back(sheet);
    return all;
}

std::shared_ptr<const Picture> Sheets::picture(const std::string& name) {
    if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;

    const XmlNode symbol = nodeOf(name);
    const Rect bounds = viewBoxOf(symbol);
    const Picture::Detail detail = symbol.node.attribute("data-flat").as_bool()   ? Picture::Detail::flat
                                   : symbol.node.attribute("data-soft").as_bool() ? Picture::Detail::soft
                                                                                  : Picture::Detail::full;
    // Holds copies of the name and bounds and looks the node up again, as its sheet may have been
    // closed since. nodeOf can close sheets, so it must run under the lock, and composeLocked is
    // called because one thread cannot lock composing_ twice. This Sheets must outlive every call
    // of the function.
    const auto makeDocument = [=, this] {
        const std::scoped_lock lock(composing_);
        const XmlNode node = nodeOf(name);
        return composeLocked(node, node.file->name(), bounds);
    };
    return pictures_[name] = std::make_shared<Picture>(bounds, makeDocument, detail);
}

std::string Sheets::locate(const std::string& picture) {
    return nodeOf(picture).locate();
}

XmlNode Sheets::nodeOf(const std::string& picture) {
    // This must come before the lookup, as closing destroys the files that nodes point into.
    closeIfCrowded();
    const auto hash = picture.find('#');
    const std::string sheet = picture.substr(0, hash);
    const XmlFile& file = *open(sheet).file;
    const auto node = hash == std::string::npos ? XmlNode{&file, file.root()} : find(sheet, picture.substr(hash + 1));
    if (!node) throw Error(fmt::format("there is no picture '{}'", picture));
    return *node;
}

void Sheets::closeIfCrowded() {
    if (std::ranges::count_if(sheets_, [](const auto& entry) { return entry.second.file != nullptr; }) <=
        mostOpenSheets)
        return;
    // The ids go with the file because they hold its nodes. The path stays, so that open can parse
    // the sheet again.
    for (auto& [name, sheet] : sheets_) sheet = {sheet.path, nullptr, {}};
}

std::string Sheets::compose(const XmlNode& content, const std::string& homeSheet, const Rect& bounds) {
    const std::scoped_lock lock(composing_);
    return composeLocked(content, homeSheet, bounds);
}

std::string Sheets::composeLocked(const XmlNode& content, const std::string& homeSheet, const Rect& bounds) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    root.append_attribute("xmlns").set_value("http://www.w3.org/2000/svg");
    root.append_attribute("viewBox").set_value(
        fmt::format("{} {} {} {}", bounds.x, bounds.y, bounds.width, bounds.height).c_str());
    // A new Composer for each document starts the ids at n0 and the depth at 0. The defs are
    // appended first and so stand before the content.
    Composer(*this, root.append_child("defs")).copyWhole(content, homeSheet, root);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(text).str();
}

const Sheets::Sheet& Sheets::open(const std::string& name) {
    const auto found = sheets_.find(name);
    if (found == sheets_.end()) throw Error(fmt::format("there is no sheet '{}'", name));
    Sheet& sheet = found->second;
    if (!sheet.file) {
        // The sheet is filled in only when parsing and indexing have both succeeded, so a fault
        // leaves it closed and the next call tries again. The indexed nodes point to the XmlFile
        // itself, which stays in place when its owner is moved.
        auto file = std::make_unique<XmlFile>(name, sheet.path.string(), readFile(sheet.path));
        NodeIndex ids;
        indexIds({file.get(), file->root()}, ids);
        sheet.file = std::move(file);
        sheet.ids = std::move(ids);
    }
    return sheet;
}

std::optional<XmlNode> Sheets::find(const std::string& sheet, std::string_view id) {
    // An unknown sheet gives nothing here, where open would throw, so that the caller can name the
    // whole reference in its message.
    if (!sheets_.contains(sheet)) return std::nullopt;
    const NodeIndex& ids = open(sheet).ids;
    const auto found = ids.find(id);
    return found == ids.end() ? std::nullopt : std::optional(found->second);
}

} // namespace rt
