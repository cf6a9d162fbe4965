/*
 * Indexes the brands of the settings for lookup by domain. The maps hold pointers to those brands
 * and no copies, so the settings' list must stay in place and unchanged until `release`.
 */
#include "game/localisation/Brandings.h"

#include "game/Game.h"

namespace game {
namespace {

std::map<std::string, const Brand*, std::less<>> brandsByDomain;
std::map<int, const Brand*> brandsById;

} // namespace

// Each index is filled on its own: a brand whose domain is taken can still be entered by its id. A
// second call without `release` would report every brand as a duplicate.
void Brandings::initialize() {
    for (const Brand& brand : settings().kit.brands) {
        if (!brandsByDomain.emplace(brand.domain, &brand).second) {
            rt::trace("ERROR: Attempting to add duplicate brand by domain: {}", brand.domain);
        }
        if (!brandsById.emplace(brand.site_id, &brand).second) {
            rt::trace("ERROR: Attempting to add duplicate brand by id: {}", brand.site_id);
        }
    }
}

void Brandings::release() {
    brandsByDomain.clear();
    brandsById.clear();
}

const Brand* Brandings::getBrandByDomain(std::string_view domain) {
    const auto found = brandsByDomain.find(domain);
    return found == brandsByDomain.end() ? nullptr : found->second;
}

} // namespace game
