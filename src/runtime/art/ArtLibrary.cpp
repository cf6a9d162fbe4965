/*
 * Indexes the art folders when it is made, then hands out definitions, pictures and texts by name.
 * XML files go to the clip reader and SVG files to the sheets. check() goes through everything and
 * gathers the faults as lines, while a fault during play is kept as the first one noted until
 * throwIfFaulty() raises it.
 */
#include "runtime/art/ArtLibrary.h"

#include "runtime/art/ArtError.h"
#include "runtime/art/ClipReader.h"
#include "runtime/art/Sheets.h"
#include "runtime/art/Texts.h"
#include "runtime/display/Clip.h"
#include "runtime/render/Cairo.h"
#include "runtime/render/Picture.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

/// Where a picture stands, for `blaming`.
struct Spot {
    std::string where;

    [[noreturn]] void fail(const std::string& reason) const { throw ArtError(where + ": " + reason); }
};

} // namespace

struct ArtLibrary::Parts {
    explicit Parts(const fs::path& assets) : texts(assets / "text") {}

    /// Indexes the files under `folder`, naming each by its path from `base`.
    void index(const fs::path& folder, const fs::path& base) {
        if (!fs::is_directory(folder)) return;
        // The set sorts the paths, since a directory is walked in no particular order. Files are
        // so added in the same order each time, and a name defined twice is blamed on the same
        // file.
        const std::set<fs::path> files(fs::recursive_directory_iterator(folder), {});
        for (const fs::path& file : files) {
            // From the base "assets/art", the file "assets/art/cast/zorvo.svg" gets the name
            // "cast/zorvo".
            const std::string name = file.lexically_relative(base).replace_extension().generic_string();
            if (file.extension() == ".svg") sheets.add(name, file);
            if (file.extension() == ".xml")
                clips.addFile(std::make_unique<XmlFile>(name, file.string(), readFile(file)));
        }
    }

    Texts texts;
    Sheets sheets;
    // Made from the two members above, so it has to be declared after them.
    ClipReader clips{sheets, texts};
    std::map<std::string, Factory> factories;
    std::optional<ArtError> firstFault;
};

ArtLibrary::ArtLibrary(const fs::path& assets) : parts_(std::make_unique<Parts>(assets)) {
    parts_->index(assets / "art", assets / "art");
    // Named from the assets folder and not from their own, so that "levels/" stays in front of
    // their names.
    parts_->index(assets / "levels", assets);
}

ArtLibrary::~ArtLibrary() = default;

void ArtLibrary::addClips(const std::string& path, std::string xml) {
    parts_->clips.addFile(std::make_unique<XmlFile>(path, path, xml));
}

void ArtLibrary::bind(const std::string& symbol, Factory factory) {
    parts_->factories[symbol] = std::move(factory);
}

bool ArtLibrary::hasSymbol(std::string_view symbol) const {
    return parts_->clips.symbols().contains(symbol);
}

std::vector<std::string> ArtLibrary::symbolNames() const {
    std::vector<std::string> names;
    for (const auto& entry : parts_->clips.symbols()) names.push_back(entry.first);
    return names;
}

std::shared_ptr<const ClipDefinition> ArtLibrary::definition(std::string_view symbol) {
    // Asked beforehand so that an unknown symbol raises an ArtError, which the engine notes in the
    // library. The reader would throw a plain Error for it, which is not noted.
    if (!hasSymbol(symbol)) throw ArtError(fmt::format("no art file defines the symbol '{}'", symbol));
    return parts_->clips.symbol(symbol);
}

std::shared_ptr<Clip> ArtLibrary::instantiate(std::shared_ptr<const ClipDefinition> definition) const {
    // The class name is the symbol's name, as the reader sets it. A symbol without a factory of
    // its own becomes a plain Clip.
    const auto factory = parts_->factories.find(definition->className);
    if (factory != parts_->factories.end()) return factory->second(std::move(definition));
    return std::make_shared<Clip>(std::move(definition));
}

std::shared_ptr<const Artwork> ArtLibrary::picture(const std::string& name) {
    return parts_->sheets.picture(name);
}

std::vector<std::string> ArtLibrary::pictureNames(const std::string& sheet) {
    return parts_->sheets.pictureNames(sheet);
}

const Texts& ArtLibrary::texts() const {
    return parts_->texts;
}

std::vector<std::string> ArtLibrary::check() {
    std::vector<std::string> faults = texts().check();
    const auto attempt = [&](const std::string& subject, const auto& work) {
        try {
            work();
        } catch (const ArtError& error) {
            // One fault can come up through several symbols that share a clip. An ArtError names
            // its place already, so equal messages are listed once; any other Error needs the
            // subject in front.
            if (std::ranges::find(faults, error.what()) == faults.end()) faults.emplace_back(error.what());
        } catch (const Error& error) {
            faults.push_back(subject + ": " + error.what());
        }
    };

    for (const std::string& symbol : symbolNames()) attempt(symbol, [&] { definition(symbol); });
    const Surface scrap = makeSurface(1, 1);
    for (const std::string& sheet : parts_->sheets.names()) {
        std::vector<std::string> names;
        // If the sheet cannot be read, the names stay empty and the loop below has nothing to do.
        attempt(sheet, [&] { names = pictureNames(sheet); });
        for (const std::string& name : names) {
            attempt(name, [&] {
                // Painting on the scrap surface also brings out faults that arise only while a
                // picture is drawn.
                blaming(Spot{parts_->sheets.locate(name)},
                        [&] { picture(name)->paint(Context(cairo_create(scrap.get())).get(), {}); });
            });
        }
    }
    return faults;
}

void ArtLibrary::noteFault(const ArtError& fault) {
    if (!parts_->firstFault) parts_->firstFault = fault;
}

void ArtLibrary::throwIfFaulty() const {
    if (parts_->firstFault) throw *parts_->firstFault;
}

} // namespace rt
