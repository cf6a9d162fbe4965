/*
 * Runs the credits page, a single clip with a part for opening and one for closing. `show` hides
 * the data block, connects the buttons and watches the frames; when the opening frame comes, the
 * block appears and the mouse is let in. `hide` drops the buttons and shuts the mouse out at once,
 * while the closing part still plays.
 */
#include "game/general/interfaces/Credits.h"

#include "game/Game.h"
#include "game/GamePreloader.h"
#include "game/general/GameMechanics.h"
#include "game/general/interfaces/auxiliary/ScreenParts.h"
#include "runtime/Engine.h"
#include "runtime/display/TextField.h"

namespace game {
namespace {

constexpr rt::Point creditsPosition{340, 400};
constexpr int openFrame = 23;

/// These two pages are tracked wherever the game runs.
void openTrackedPage(std::string_view address, std::string_view term, std::string_view trackingEvent) {
    GameMechanics::openLink(GameMechanics::getLinkWithGAParameters(term, address));
    Main::_this->wexbotTrack(trackingEvent, false);
}

} // namespace

Credits::Credits() : creditsMc_(rt::makeClip("CreditsMc")) {
    setPosition(creditsPosition);
    addChild(creditsMc_);
    creditsMc_->gotoAndStop("static");
    setMouseInput(false);
    localiseCaptions(*creditsMc_);
}

void Credits::show() {
    creditsMc_->gotoAndPlay("show");
    const auto dataMc = creditsMc_->clip("dataMc");
    dataMc->visible = false;
    dataMc->gotoAndStop(1);
    attachButtons();
    watchOpening();
    creditsMc_->clip("pellamLogo")->clip("versionMc")->textField("versionText")->setText(GamePreloader::GAME_VERSION);
}

void Credits::hide() {
    creditsMc_->gotoAndPlay("hide");
    buttons_.end();
    setMouseInput(false);
}

void Credits::attachButtons() {
    // Without this a second `show` would give each button another handler, and one click would
    // open its page twice.
    buttons_.end();
    const auto mailOnClick = [this](std::string_view button, const std::string& address) {
        // The address is captured by value, because the handler outlives this call and its
        // argument.
        onButtonClick(creditsMc_->clip("dataMc")->clip(button), buttons_,
                      [address] { GameMechanics::openLink("mailto:" + address); });
    };
    const Settings::Mail& mail = settings().mail;
    mailOnClick("ulmar1Btn", mail.ulmar1);
    mailOnClick("ulmar2Btn", mail.ulmar2);
    mailOnClick("deskoBtn", mail.desko);
    mailOnClick("composerBtn", mail.composer);

    onButtonClick(creditsMc_->clip("pellamLogo")->clip("pellamTrodvik"), buttons_,
                  [] { openTrackedPage(settings().sites.studio, "Credits_PellamTrodvik", "pellamTrodvki_credits"); });
    const auto facebookLogo = creditsMc_->clip("facebookLogo");
    onButtonClick(facebookLogo->clip("facebookBtn"), buttons_,
                  [] { openTrackedPage(settings().sites.social, "Credits_GlimpZorvoFacebook", "facebook_credits"); });
    onButtonClick(facebookLogo->clip("closeBtn"), buttons_, [this] { hide(); });
}

void Credits::watchOpening() {
    opening_.end();
    rt::engine().tick.connect(opening_, [this] {
        // The opening passes this frame once, and the watcher ends itself there, so the block is
        // revealed a single time per `show`.
        if (creditsMc_->currentFrame() != openFrame) return;
        setMouseInput(true);
        creditsMc_->clip("dataMc")->visible = true;
        opening_.end();
    });
}

} // namespace game
