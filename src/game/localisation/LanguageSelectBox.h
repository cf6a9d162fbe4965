#pragma once

#include "runtime/display/Clip.h"

namespace game {

/// The language chooser: the current language's flag and name, and above them, while the pointer is over it, a list
/// of all the languages. Its origin is the top left corner of its face, which is 124 x 26. Its creator places it; it
/// makes itself visible at every change of language.
class LanguageSelectBox : public rt::Clip {
public:
    LanguageSelectBox();

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override {
        rt::Clip::onRemovedFromStage();
        whileOnStage_.end();
    }

private:
    void init();
    void setUpEntry(rt::Clip& entry, const std::string& code);
    void showCurrentLanguage();

    rt::ClipPtr popup_;
    rt::ClipPtr face_;
    rt::Scope whileOnStage_;
};

} // namespace game
