/*
 * Wraps a clip placed on the map in a button that keeps its own copy of the level's lock and
 * stars. The copy is read when the button is made and again whenever the level data changes;
 * hovering and clicking then consult it rather than the saved record.
 */
#include "game/general/interfaces/auxiliary/LevelButton.h"

#include "game/Main.h"
#include "game/general/GameMechanics.h"
#include "runtime/display/TextField.h"

namespace game {

void LevelButton::wrap(const rt::ClipPtr& clip, int number) {
    rt::Container& parent = *clip->parent();
    // The depth has to be read first, because the constructor takes the clip out of this parent.
    const int depth = parent.childIndex(*clip);
    parent.addChildAt(std::make_shared<LevelButton>(clip, number), depth);
}

LevelButton::LevelButton(rt::ClipPtr clip, int number) : clip_(std::move(clip)), number_(number) {
    addChild(clip_);
    mouseChildren = false;
    writeNumber();
    readRecord();

    on(rt::Mouse::click).connect(scope(), [this] {
        if (!isBlocked) Main::_this->hideMapAndStartLevel(number_);
    });
    on(rt::Mouse::over).connect(scope(), [this] { showOpen("over"); });
    on(rt::Mouse::out).connect(scope(), [this] { showOpen("open"); });
    Main::_gameEventsManager->on(GameEvent::CHANGED_LEVELS_DATA).connect(scope(), [this] { readRecord(); });
}

/// The field is the same object on every frame of the clip, so once is enough.
void LevelButton::writeNumber() {
    const auto field = clip_->textField("levelNumberTf");
    rt::TextFormat format = field->format();
    format.bold = true;
    field->setFormat(format);
    field->setText(std::to_string(number_));
}

void LevelButton::readRecord() {
    const LevelRecord& record = GameMechanics::gameData.level(number_);
    stars_ = record.starScore;
    isBlocked = record.isBlocked;
    handCursor = !isBlocked;
    if (isBlocked) clip_->gotoAndStop("blocked");
    // On a locked level this returns at once, so the locked frame set above stays.
    showOpen("open");
}

void LevelButton::showOpen(std::string_view label) {
    if (isBlocked) return;
    clip_->gotoAndStop(label);
    // Frame 1 shows no stars, so three stars need frame 4.
    clip_->clip("starsPanel")->gotoAndStop(stars_ + 1);
}

} // namespace game
