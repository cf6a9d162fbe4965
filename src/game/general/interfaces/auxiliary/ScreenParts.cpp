/*
 * Connects screen buttons to actions and collects the captions to be translated. The two button
 * functions share one helper and differ only in the mouse event they pass to it, while the caption
 * search calls itself for nested containers.
 */
#include "game/general/interfaces/auxiliary/ScreenParts.h"

#include "game/general/GameMechanics.h"

namespace game {
namespace {

void onButton(rt::Clip& button, rt::Mouse kind, const rt::Scope& owner, std::function<void()> action) {
    // The name is copied into the handler, so tracing it later needs no access to the button.
    button.on(kind).connect(owner, [name = button.name, action = std::move(action)] {
        rt::trace("button {}", name);
        action();
    });
}

} // namespace

void onButtonClick(const rt::ClipPtr& button, const rt::Scope& owner, std::function<void()> action) {
    onButton(*button, rt::Mouse::click, owner, std::move(action));
}

void onButtonPress(const rt::ClipPtr& button, const rt::Scope& owner, std::function<void()> action) {
    onButton(*button, rt::Mouse::down, owner, std::move(action));
}

void localiseCaptions(const rt::Container& screen) {
    for (const auto& child : screen.children()) {
        // A match is handed over and not searched inside; other children are entered if they are
        // containers.
        if (child->name == "captionMc") {
            GameMechanics::addMcIntoArrLocaliz(std::dynamic_pointer_cast<rt::Clip>(child));
        } else if (const auto* container = child->asContainer()) {
            localiseCaptions(*container);
        }
    }
}

std::string starCounterText() {
    return fmt::format("{} / {}", GameMechanics::getTotalStars(), GameMechanics::GAME_FULL_STARS);
}

} // namespace game
