#pragma once

#include "runtime/art/ClipDefinition.h"
#include "runtime/art/Element.h"

namespace rt {

class Sheets;
class Texts;

/// Keeps the index of the clip files and turns their symbols into definitions. One is kept while anything uses it.
class ClipReader {
public:
    ClipReader(Sheets& sheets, const Texts& texts) : sheets_(sheets), texts_(texts) {}

    void addFile(std::unique_ptr<XmlFile> file);
    const NodeIndex& symbols() const { return symbols_; }
    std::shared_ptr<const ClipDefinition> symbol(std::string_view name);

private:
    /// Takes from `element` the attributes and children that define a clip, and leaves those that place it.
    std::shared_ptr<ClipDefinition> readClip(Element& element);
    void readChild(Element& child, ClipDefinition& clip);
    void readGroundInto(Element& ground, ClipDefinition& clip);
    void readContent(Element& element, Placement& placement);
    Placement readPlacement(Element& element, int frames);
    void localise(ClipDefinition& clip) const;

    Sheets& sheets_;
    const Texts& texts_;
    std::vector<std::unique_ptr<XmlFile>> files_;
    NodeIndex symbols_, groups_, groundStyles_;
    pugi::xml_node groundBodies_;
    std::map<std::string, std::weak_ptr<const ClipDefinition>, std::less<>> definitions_;
    std::set<std::string, std::less<>> beingRead_;
    int clipDepth_ = 0;
};

} // namespace rt
