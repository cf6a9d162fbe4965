#pragma once

#include "runtime/art/Parameters.h"
#include "runtime/art/XmlFile.h"
#include "runtime/display/Pose.h"

#include <optional>

namespace rt {

using NodeIndex = std::map<std::string, XmlNode, std::less<>>;

/// An element of a clip file with its groups and repeats written out. Reading an attribute takes it away, so that
/// what is left in the end is what nobody understood.
struct Element {
    XmlNode source;
    std::string tag;
    Parameters attributes;
    std::string text;
    std::vector<Element> children;
    /// Where the groups that brought it here were inserted.
    std::optional<Pose> insertion;

    static Element expand(const XmlNode& node, const NodeIndex& groups);

    /// These throw Error on a value of the wrong kind.
    std::optional<std::string> take(std::string_view name);
    std::string require(std::string_view name);
    std::optional<double> takeNumber(std::string_view name);
    double requireNumber(std::string_view name);
    bool takeFlag(std::string_view name, bool otherwise = false);
    /// Throws Error when an attribute is left.
    void finish() const;

    /// "#id" made into the full name of a picture of the sheet beside this element's file.
    std::string pictureName(const std::string& reference) const;
    [[noreturn]] void fail(const std::string& reason) const { source.fail(reason); }
};

} // namespace rt
