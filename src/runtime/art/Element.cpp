/*
 * Turns an XML node into a tree of elements in which conditions, repeats and group insertions are
 * already resolved and parameters filled in. The expander walks the source nodes recursively and
 * appends its results to the list of the element around them, so a group or repeat leaves no
 * element of its own, only what it wrote out. Nesting, repeat counts and total output are limited,
 * since groups may insert each other. Readers then take attributes from the finished elements one
 * at a time and call finish, which turns a leftover into an error.
 */
#include "runtime/art/Element.h"

#include "runtime/art/ArtError.h"
#include "runtime/art/ClipDefinition.h"
#include "runtime/core/Numbers.h"

namespace rt {
namespace {

constexpr int deepestNesting = 40;
// Checked before the loop in repeat starts, so its int counter never has to reach a larger count.
constexpr double longestRepeat = 1000;
/// Repeats in repeats, or groups that insert others twice, multiply.
constexpr int mostElements = 100000;

/// Writes out the groups and repeats below an element.
class Expander {
public:
    explicit Expander(const NodeIndex& groups) : groups_(groups) {}

    // Insertions and repeats come back through here with the depth they were reached at, so they
    // use up nesting levels just as ordinary elements do. Text and comments are skipped as
    // children.
    void expandChildren(const XmlNode& parent, const Parameters& parameters, std::vector<Element>& into, int depth) {
        if (depth > deepestNesting) failTooDeep(parent);
        for (const pugi::xml_node child : parent.node.children()) {
            const XmlNode node{parent.file, child};
            if (child.type() == pugi::node_element) blaming(node, [&] { expand(node, parameters, into, depth + 1); });
        }
    }

    // Copies one node without its children. The XML parser accepts an attribute given twice, so
    // the failing emplace is what stops one value from silently winning.
    static Element shallowCopy(const XmlNode& node, const Parameters& parameters) {
        Element element{node, node.node.name(), {}, substitute(node.node.child_value(), parameters), {}, {}};
        for (const pugi::xml_attribute attribute : node.node.attributes()) {
            if (!element.attributes.emplace(attribute.name(), substitute(attribute.value(), parameters)).second) {
                node.fail(fmt::format("'{}' is given twice", attribute.name()));
            }
        }
        return element;
    }

private:
    /// A group may insert itself while an `if` lets it, so one that goes too deep is named.
    [[noreturn]] void failTooDeep(const XmlNode& parent) const {
        // Ordinary deep nesting can also hit the limit, so a group is blamed only if it is on the
        // insertion stack more than once.
        const auto again = std::ranges::find_if(
            inserting_, [&](std::string_view group) { return std::ranges::count(inserting_, group) > 1; });
        if (again == inserting_.end()) parent.fail(fmt::format("this is nested more than {} deep", deepestNesting));
        parent.fail(fmt::format("the group '{}' inserts itself more than {} deep", *again, deepestNesting));
    }

    void expand(const XmlNode& node, const Parameters& parameters, std::vector<Element>& into, int depth) {
        // The condition is tested before anything else is substituted or counted, which is how a
        // group that inserts itself comes to an end. What it leaves out costs nothing of the
        // element limit.
        if (const pugi::xml_attribute condition = node.node.attribute("if")) {
            const std::string value = substitute(condition.value(), parameters);
            if (value.empty() || value == "0" || value == "false") return;
        }
        // Insertions and repeats count as well as what they write: a repeat of 3 around one plain
        // element adds 4.
        if (++written_ > mostElements)
            throw Error(fmt::format("the groups and repeats here write out more than {} elements", mostElements));
        Element element = shallowCopy(node, parameters);
        element.take("if");
        if (element.tag == "insert") {
            insert(element, into, depth);
        } else if (element.tag == "repeat") {
            repeat(element, parameters, into, depth);
        } else {
            expandChildren(node, parameters, element.children, depth);
            into.push_back(std::move(element));
        }
    }

    // The parameters are a copy, so the counter hides an outer one of the same name only inside
    // this repeat. The children are expanded anew from the source node on each turn, because their
    // values and conditions may depend on the counter, which runs from 1.
    void repeat(Element& element, Parameters parameters, std::vector<Element>& into, int depth) {
        const double count = element.requireNumber("count");
        if (count > longestRepeat) throw Error("too many repeats");
        const std::string counter = element.take("as").value_or("i");
        element.finish();
        for (int turn = 1; turn <= count; ++turn) {
            parameters[counter] = std::to_string(turn);
            expandChildren(element.source, parameters, into, depth);
        }
    }

    // Expands a group into the list around the insertion. The group sees only the parameters it
    // declares, not those of the place that inserts it.
    void insert(Element& element, std::vector<Element>& into, int depth) {
        const std::string name = element.require("group");
        const auto group = groups_.find(name);
        if (group == groups_.end()) throw Error(fmt::format("there is no group '{}'", name));
        if (element.source.node.first_child())
            throw Error("an insertion has no children: put it into a clip to animate it");

        // A default may be worked out from the parameters before it.
        Parameters parameters;
        // Declared parameters are taken before the placing attributes. If a group declares "x", an
        // x on the insertion goes to the group and no longer moves it.
        for (const pugi::xml_attribute declared : group->second.node.attributes()) {
            if (declared.name() == std::string_view("name")) continue;
            const auto given = element.take(declared.name());
            parameters[declared.name()] = given ? *given : substitute(declared.value(), parameters);
        }
        const double scale = element.takeNumber("scale").value_or(1);
        const Pose where{.x = element.takeNumber("x").value_or(0),
                         .y = element.takeNumber("y").value_or(0),
                         .rotation = element.takeNumber("rotation").value_or(0),
                         .scaleX = element.takeFlag("flipX") ? -scale : scale,
                         .scaleY = element.takeFlag("flipY") ? -scale : scale,
                         .alpha = element.takeNumber("alpha").value_or(1)};
        // These are handed to the group's outermost elements. Inserting into the map keeps
        // existing entries, so an element's own "from" or "until" wins.
        Parameters handedDown;
        for (const char* attribute : {"from", "until"}) {
            if (const auto value = element.take(attribute)) handedDown[attribute] = *value;
        }
        element.finish();

        const std::size_t first = into.size();
        inserting_.push_back(group->first);
        expandChildren(group->second, parameters, into, depth);
        inserting_.pop_back();
        // Elements before `first` belong to earlier siblings and must not be moved. Inner
        // insertions have finished by now, so each outer pose is composed in front of the inner
        // one.
        for (std::size_t index = first; index < into.size(); ++index) {
            into[index].insertion = compose(where, into[index].insertion.value_or(Pose{}));
            into[index].attributes.insert(handedDown.begin(), handedDown.end());
        }
    }

    const NodeIndex& groups_;
    /// The groups being inserted, the outermost first.
    std::vector<std::string_view> inserting_;
    int written_ = 0;
};

} // namespace

// The top node is copied as it stands, with no parameters: an "if" on it is not tested but stays
// among its attributes. Each call starts a fresh element count.
Element Element::expand(const XmlNode& node, const NodeIndex& groups) {
    Element element = blaming(node, [&] { return Expander::shallowCopy(node, {}); });
    Expander(groups).expandChildren(node, {}, element.children, 0);
    return element;
}

// Taking is destructive, so a second take of the same name finds nothing.
std::optional<std::string> Element::take(std::string_view name) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return std::nullopt;
    return std::move(attributes.extract(found).mapped());
}

std::string Element::require(std::string_view name) {
    if (auto value = take(name)) return std::move(*value);
    throw Error(fmt::format("<{}> needs '{}'", tag, name));
}

std::optional<double> Element::takeNumber(std::string_view name) {
    const auto value = take(name);
    return value ? std::optional(parseNumber(*value)) : std::nullopt;
}

double Element::requireNumber(std::string_view name) {
    return parseNumber(require(name));
}

bool Element::takeFlag(std::string_view name, bool otherwise) {
    const auto value = take(name);
    return value ? parseFlag(*value) : otherwise;
}

// Call this after everything known has been taken. Children and text are not looked at.
void Element::finish() const {
    if (!attributes.empty()) throw Error(fmt::format("<{}> does not know '{}'", tag, attributes.begin()->first));
}

// In a file named "hero", "#arm" becomes "hero#arm"; other references pass unchanged.
std::string Element::pictureName(const std::string& reference) const {
    return reference.starts_with('#') ? source.file->name() + reference : reference;
}

} // namespace rt
