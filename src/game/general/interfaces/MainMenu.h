#pragma once

#include "runtime/display/Clip.h"

namespace game {

class Credits;
class GameIntro;
class LanguageSelectBox;
class QualityButton;
class SoundButton;

/// The hub of the game: the story on the first run, then an entrance and the buttons that lead everywhere else.
/// Make it once, after the saved record, the sounds and the event bus.
class MainMenu : public rt::Container {
public:
    enum class Mode { intro, mainMenu };

    MainMenu();
    ~MainMenu() override;

    void show(Mode mode);
    /// The story calls this when it is over.
    void introEnd();

private:
    void showIntro();
    void startEntrance();
    void showLanguageSelector();
    void endEntrance();
    void watchOuterClip();
    void attachButtons();
    std::vector<rt::ClipPtr> localisedClips() const;

    rt::ClipPtr menuMc_;
    /// The child of `menuMc_` that holds the controls and plays the entrance.
    rt::ClipPtr controls_;
    std::shared_ptr<GameIntro> intro_;
    std::shared_ptr<Credits> credits_;
    std::shared_ptr<LanguageSelectBox> languageSelector_;
    std::unique_ptr<QualityButton> qualityButton_;
    std::unique_ptr<SoundButton> musicButton_;
    rt::Scope outerClipWatch_;
    rt::Scope buttons_;
};

} // namespace game
