/*
 * Turns replay lines into mouse and key input as their frames come, and spreads a slow move over
 * several frames.
 */
#include "tools/replay/InputFeeder.h"

namespace tools {

std::span<const ReplayLine> InputFeeder::feed(int frame) {
    std::size_t count = 0;
    for (; count < waiting_.size() && waiting_[count].frame <= frame; ++count) perform(waiting_[count]);
    // A frame in which lines begin has no glide step: a new glide sets off in the next frame, and
    // an old one was finished by `perform`.
    if (glide_ && count == 0) glideTo(frame);

    const auto begun = waiting_.first(count);
    waiting_ = waiting_.subspan(count);
    return begun;
}

void InputFeeder::perform(const ReplayLine& line) {
    // Any new line first brings a running glide to its target, so that a press or key never comes
    // before the end of the move.
    if (glide_) glideTo(glide_->frame + glide_->glideFrames);
    switch (line.action) {
    case Action::click:
    case Action::press:
        input_.mouseMove(line.position);
        input_.mouseDown();
        if (line.action == Action::click) input_.mouseUp();
        break;
    case Action::move:
        if (line.glideFrames == 0) {
            input_.mouseMove(line.position);
        } else {
            glide_ = &line;
            glideStart_ = input_.pointer();
        }
        break;
    case Action::release: input_.mouseUp(); break;
    case Action::key: input_.keyDown(line.key); break;
    case Action::end: break;
    }
}

void InputFeeder::glideTo(int frame) {
    // A glide of 4 frames from frame 10 has 3/4 of the way left at frame 11 and none at 14. Only
    // exactly 0 ends it, so no frame may be skipped.
    const int framesLeft = glide_->frame + glide_->glideFrames - frame;
    const double wayLeft = static_cast<double>(framesLeft) / glide_->glideFrames;
    input_.mouseMove(glide_->position + (glideStart_ - glide_->position) * wayLeft);
    if (framesLeft == 0) glide_ = nullptr;
}

} // namespace tools
