/*
 * Swaps the bodies of two teleports. `pairTeleports` looks each frame for exactly two occupied
 * teleports and waits until both have centred their bodies; `startTeleport` then holds the bodies
 * static and sets both teleports going. `switchBodiesInTeleport` makes the exchange and frees the
 * bodies.
 */
#include "game/levels/GameLevel.h"

#include "game/general/QX_Mechanism/QX_Teleport.h"
#include "game/general/sounds/Sounds.h"

#include <algorithm>
#include <utility>

namespace game {

void GameLevel::pairTeleports() {
    std::vector<QX_Teleport*> occupied;
    std::ranges::copy_if(arrTeleport, std::back_inserter(occupied),
                         [](const QX_Teleport* teleport) { return static_cast<bool>(teleport->getBodyInPortal()); });

    // Until one of the teleports is empty no new swap may start, or the bodies just exchanged
    // would be sent straight back.
    if (stateTeleport == TeleportState::waitingLeaveBodies && occupied.size() < 2) {
        stateTeleport = TeleportState::waiting2Bodies;
    }
    if (stateTeleport != TeleportState::waiting2Bodies || occupied.size() != 2) return;
    // Both results are fetched before the test; inside the `&&`, the second body would not be
    // centred until the first was done.
    const bool isFirstCentred = occupied[0]->centreBody();
    const bool isSecondCentred = occupied[1]->centreBody();
    if (isFirstCentred && isSecondCentred) startTeleport(*occupied[0], *occupied[1]);
}

void GameLevel::startTeleport(QX_Teleport& first, QX_Teleport& second) {
    Sounds::playSound("SndSpace_Ch3_L5_GenieHides");
    stateTeleport = TeleportState::teleporting;
    teleportingBody1 = first.getBodyInPortal();
    teleportingBody2 = second.getBodyInPortal();
    teleportingBody1->setStatic();
    teleportingBody2->setStatic();
    first.teleport();
    second.teleport();
}

void GameLevel::switchBodiesInTeleport() {
    if (stateTeleport == TeleportState::teleporting) {
        rt::trace("The teleports swap their bodies");
        stateTeleport = TeleportState::waitingLeaveBodies;
    }
    // The bodies decide and not the state, which a script may have switched off meanwhile.
    const Body first = std::exchange(teleportingBody1, {});
    const Body second = std::exchange(teleportingBody2, {});
    if (first) first->setDynamic();
    if (second) second->setDynamic();
    // With only one body there is nothing to swap: it has been set moving again and stays where it
    // is.
    if (!first || !second) return;

    // Both positions are read before either is written, or both bodies would end up in one place.
    const rt::Vec from = first->position();
    const rt::Vec to = second->position();
    rt::trace("Between ({:.2f}, {:.2f}) and ({:.2f}, {:.2f})", from.x, from.y, to.x, to.y);
    first->setPosition(to);
    second->setPosition(from);
}

} // namespace game
