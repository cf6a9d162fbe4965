#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class ArtError;
class Artwork;
class Clip;
class Texts;
struct ClipDefinition;

/// The game's art: the symbols, pictures and texts under an assets folder (see docs/art-format.md).
///
/// Making it only indexes the files; a symbol is read when it is asked for. A fault in the art throws Error
/// with its file and line. It must outlive the engine, and may serve several in turn.
class ArtLibrary {
public:
    using Factory = std::function<std::shared_ptr<Clip>(std::shared_ptr<const ClipDefinition>)>;

    explicit ArtLibrary(const std::filesystem::path& assets);
    ~ArtLibrary();

    /// Indexes one more file of clips, from memory. `path` stands for it in messages and names its sheet.
    void addClips(const std::string& path, std::string xml);

    /// Has the instances of a symbol made by a class of their own.
    void bind(const std::string& symbol, Factory factory);

    bool hasSymbol(std::string_view symbol) const;
    std::vector<std::string> symbolNames() const;
    std::shared_ptr<const ClipDefinition> definition(std::string_view symbol);
    std::shared_ptr<Clip> instantiate(std::shared_ptr<const ClipDefinition> definition) const;

    /// The picture of that full name, such as "cast/zorvo#body".
    std::shared_ptr<const Artwork> picture(const std::string& name);
    /// The full names of the pictures of a sheet.
    std::vector<std::string> pictureNames(const std::string& sheet);

    const Texts& texts() const;

    /// Reads every symbol, picture and text, and gives a line for each fault.
    std::vector<std::string> check();

    /// A fault that comes to light during play is caught like any other failure, and leaves a hole in the game. The
    /// engine notes it here, and the program asks between frames, so that it can end with the first one.
    void noteFault(const ArtError& fault);
    void throwIfFaulty() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace rt
