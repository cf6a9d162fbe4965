#pragma once

#include "runtime/display/Container.h"

namespace rt {

/// The open context menu. Choosing an item takes it off the stage.
class ContextMenuPopup : public Container {
public:
    /// Opens at `corner`, or as near to it as the stage allows.
    ContextMenuPopup(const std::vector<ContextMenuItem>& items, Point corner);
};

} // namespace rt
