/*
 * Puts an animated clip into the given parent and ends it along one path: the skip button and the
 * animation's last frame both call `end`, which dismisses the clip and then calls the owner.
 * Dismissing ends the scope that holds both triggers.
 */
#include "game/general/interfaces/IntroClip.h"

#include "game/general/GameMechanics.h"
#include "game/utils/zDisplayObjectUtilities.h"

namespace game {

IntroClip::IntroClip(rt::Container& parent, Setup setup)
    : clip_(rt::makeClip(setup.symbol)), onEnd_(std::move(setup.onEnd)) {
    clip_->setPosition(setup.position);
    clip_->handCursor = true;
    clip_->on(rt::Mouse::click).connect(listeners_, std::move(setup.onClick));

    const rt::ClipPtr skipButton = clip_->clip("skipBtn");
    GameMechanics::changeLanguageMc(skipButton);
    skipButton->on(rt::Mouse::click).connect(listeners_, [this](rt::MouseEvent& click) {
        // Without this the click would bubble up to the clip and run `onClick` as well.
        click.propagationStopped = true;
        end();
    });

    const rt::ClipPtr animation = setup.animation.empty() ? clip_ : clip_->clip(setup.animation);
    animation->addFrameScript(animation->totalFrames() - 1, listeners_, [this] { end(); });
    parent.addChild(clip_);
}

void IntroClip::dismiss() {
    zDisplayObjectUtilities::stopAnimation(*clip_);
    listeners_.end();
    clip_->removeFromParent();
}

void IntroClip::end() {
    dismiss();
    onEnd_();
}

} // namespace game
