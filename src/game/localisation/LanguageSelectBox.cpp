/*
 * Shows the current language on a face and opens a list above it while the pointer is over the
 * box. A click on an entry asks `VornGame` for the change and closes the list; the face is redrawn
 * only when `LANGUAGE_CHANGED` arrives, which is listened for while the box is on the stage.
 */
#include "game/localisation/LanguageSelectBox.h"

#include "game/localisation/Languages.h"
#include "game/localisation/VornGame.h"
#include "runtime/display/TextField.h"

#include <array>
#include <cmath>

namespace game {
namespace {

// Each code serves three times: in the entry's clip name after "l_", as the frame label of its
// flag, and as the key in `Languages`.
constexpr std::array entryCodes{"br",    "de", "en_us", "fr", "in", "jp", "pt", "ru",    "ar",   "cn",
                                "en_uk", "es", "id",    "it", "nl", "pl", "se", "es_mx", "es_ar"};

/// The list lies this far over the face, so that the pointer finds no gap between them.
constexpr double overlap = 1;

} // namespace

LanguageSelectBox::LanguageSelectBox()
    : popup_(rt::makeClip("LanguageSelectPopup_mc")), face_(rt::makeClip("LanguageSelectBox_mc")) {
    on(rt::Mouse::enter).connect(scope(), [this] { popup_->visible = true; });
    on(rt::Mouse::leave).connect(scope(), [this] { popup_->visible = false; });
    // `init` looks up every entry's language, so the table must be there first. If it is built
    // already, this does nothing.
    Languages::initialize();

    popup_->name = "languagePopup";
    // Rounding down keeps the position whole: a height of 200.6 gives -199, and the list then ends
    // 1.6 below the top of the face.
    popup_->setY(overlap - std::floor(popup_->height()));
    popup_->visible = false;
    addChild(popup_);
    face_->name = "languageFace";
    addChild(face_);

    init();
    showCurrentLanguage();
}

void LanguageSelectBox::onAddedToStage() {
    rt::Clip::onAddedToStage();
    VornGame::on(VornGame::LANGUAGE_CHANGED).connect(whileOnStage_, this, &LanguageSelectBox::showCurrentLanguage);
}

void LanguageSelectBox::init() {
    for (std::size_t index = 0; index < entryCodes.size(); ++index) {
        const std::string code = entryCodes[index];
        if (const auto entry = popup_->findChild<rt::Clip>("l_" + code)) {
            setUpEntry(*entry, code);
        } else {
            rt::trace("Error, btn number '{}' l_{} not found", index, code);
        }
    }
}

void LanguageSelectBox::setUpEntry(rt::Clip& entry, const std::string& code) {
    // The code is captured by value, since the string belongs to one turn of the loop in `init`.
    entry.on(rt::Mouse::click).connect(scope(), [this, code] {
        VornGame::vorn_internal::changeLanguage(code);
        popup_->visible = false;
    });
    // The flag and the text take no mouse events of their own, so the entry acts as one button.
    entry.mouseChildren = false;
    entry.clip("flag")->gotoAndStop(code);
    if (const Language* language = Languages::getLanguage(code)) {
        entry.textField("text")->setText(language->displayAcronim());
    } else {
        rt::trace("Error, '{}' language not found", code);
    }
}

void LanguageSelectBox::showCurrentLanguage() {
    const Language* language = VornGame::currentLanguage;
    // Before a language is chosen, the face stays as it is.
    if (!language) return;
    // Hidden, it still shows the language: the main menu shows it all the same.
    visible = VornGame::vorn_internal::portalGroup != PortalGroup::TOVASK || language->name != "nl";

    face_->clip("flag")->gotoAndStop(language->name);
    const rt::TextFieldPtr nameField = face_->textField("languageName_text");
    rt::TextFormat format = nameField->format();
    format.embedFonts = language->embedInputFonts;
    nameField->setFormat(format);
    nameField->setText(language->displayName);
}

} // namespace game
