#pragma once

#include <array>
#include <optional>
#include <string>

namespace game {

/// The channels of the sponsor's portals. `NONE` is that of a brand outside them all.
enum class PortalGroup { FAMILY, TEENS, GIRL, YOUNG_ADULTS, MIRELO, TOVASK, NONE };

/// A portal's host name for each channel but `NONE`; empty where there is no portal.
using PortalDomains = std::array<std::string, static_cast<std::size_t>(PortalGroup::NONE)>;

/// One of the languages that the game speaks.
struct Language {
    /// The code, which is also the frame label of every localised clip.
    std::string name;
    /// The language's own name for itself.
    std::string displayName;
    /// A short code for the selector, where the code itself will not do.
    std::string dname{};
    /// The language whose texts this one uses in the kit's string table.
    std::optional<std::string> textLanguage{};
    bool embedInputFonts = true;
    bool embedFonts = true;
    std::optional<std::string> forceFont{};
    PortalDomains portal_groups{};

    const std::string& displayAcronim() const { return dname.empty() ? name : dname; }

    /// The host of the portal that serves this language in that channel, or "".
    std::string portal(PortalGroup channel) const {
        return channel == PortalGroup::NONE ? "" : portal_groups.at(static_cast<std::size_t>(channel));
    }

    /// The same hosts by the sponsor's names, in which `TEENS` is "tween" and `YOUNG_ADULTS` is "teen".
    std::string& p_family() { return hostIn(PortalGroup::FAMILY); }
    std::string& p_tween() { return hostIn(PortalGroup::TEENS); }
    std::string& p_girl() { return hostIn(PortalGroup::GIRL); }
    std::string& p_teen() { return hostIn(PortalGroup::YOUNG_ADULTS); }
    std::string& p_mirelo() { return hostIn(PortalGroup::MIRELO); }
    std::string& p_tovask() { return hostIn(PortalGroup::TOVASK); }

private:
    std::string& hostIn(PortalGroup channel) { return portal_groups.at(static_cast<std::size_t>(channel)); }
};

} // namespace game
