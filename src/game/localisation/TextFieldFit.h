#pragma once

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace rt {
class ArtLibrary;
}

namespace game {

/// One text in a box of fixed size, at the largest font size, up to the one that is set, at which it fits.
/// Instances are placed in the art, which sets their parameters.
class TextFieldFit : public rt::Clip {
public:
    struct Parameters {
        std::string text = "default";
        rt::Color textColor{};
        double textSize = 12;
        bool multiline = false;
        bool disableWordwrap = false;
        std::string hAlign = "left";
        std::string vAlign = "top";
        bool bold = false;
        bool underline = false;
        bool italic = false;
        bool selectable = false;
        std::string font{};
        bool embedFonts = true;
        std::string antiAliasType = "advanced";
        std::string gridFitType = "pixel";
        bool useGlowFilter = false;
        double glowBlur = 3;
        rt::Color glowColor{};
        double glowStrength = 5;
        int glowQuality = 1;
    };

    /// The font settings of every instance, which the localisation service sets for the current language.
    static inline bool embedFonts = true;
    static inline std::optional<std::string> forceFont;

    /// Has the library make its "TextFieldFit" symbol with this class.
    static void bindTo(rt::ArtLibrary& library);

    using Clip::Clip;

    const Parameters& parameters() const { return parameters_; }
    /// Changes are laid out on the next frame.
    void setParameters(Parameters parameters);
    void setSize(double width, double height);

    const rt::TextField& textField() const { return *field_; }
    rt::Rect localBounds() const override { return box_; }

protected:
    void onPlaced() override;

private:
    Parameters parametersFromArt() const;
    void scheduleLayout();
    void validate();
    void applyParameters();
    bool choosesToEmbed() const;
    void layOut();
    bool isMultiline() const;
    bool fits() const;

    Parameters parameters_;
    rt::Rect box_{0, 0, 1, 1};
    rt::TextFieldPtr field_ = std::make_shared<rt::TextField>(0, 0);
    rt::Scope pendingLayout_;
};

} // namespace game
