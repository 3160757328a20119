/*
 * Looks through a content folder for errors without playing it, and lists the kinds of component.
 * checkContent gathers messages from the pack, then from building each scene and template, then
 * from reading the assets, and last from decoding the sounds. The later stages leave out what an
 * earlier one has reported. The two list functions only write to the stream they are given.
 */
#include "drive/survey.h"

#include <fmt/core.h>

#include <ostream>
#include <unordered_set>

#include "engine/animation/controller.h"
#include "engine/base/text.h"
#include "engine/content/scene_builder.h"
#include "engine/gui/style.h"
#include "engine/platform/preferences.h"
#include "engine/platform/recording_platform.h"
#include "engine/world/world.h"

namespace fs = std::filesystem;

namespace gloam::drive {
namespace {

using Errors = std::vector<std::string>;

// A faulty file is reported again by everything that uses it, and the list keeps it once.
void checkObjects(Pack& pack, ErrorList& errors) {
    // The builders need a world to build in, so one is set up on a recording platform. No frame is
    // played in it.
    RecordingPlatform machine;
    Log log;
    Preferences preferences(log);
    World world(pack, machine.platform(), preferences, log);
    for (const std::string_view scene : pack.sceneNames()) {
        // Each scene and template has a builder of its own, whose errors are added to the common
        // list before the next begins.
        SceneBuilder builder(world);
        builder.buildScene(std::string(scene));
        errors.add(builder.errorList());
    }
    for (const std::string& file : pack.yamlFiles("templates")) {
        SceneBuilder builder(world);
        builder.checkTemplate(file);
        errors.add(builder.errorList());
    }
}

template <class T>
void tryOut(ContentReader& reader, const std::string& file) {
    // The asset is thrown away. What matters are the errors that reading it leaves in the reader,
    // which checkAssets collects once at the end.
    T asset;
    reader.read(Node::scalar(file), asset);
}

// Skins and single styles share a folder, and only their keys tell them apart.
bool isStyle(const Document* document) {
    // One key that is a field of Style is enough. A document that is missing or empty has no such
    // key, so its file is read as a skin.
    return document && document->root() && std::ranges::any_of(document->root()->entries, [](auto entry) {
               return valueType<Style>().field(entry.key->text) != nullptr;
           });
}

void checkAssets(Pack& pack, ErrorList& errors) {
    ContentReader reader(pack);
    for (const std::string& file : pack.yamlFiles("clips")) tryOut<Asset<Clip>>(reader, file);
    for (const std::string& file : pack.yamlFiles("animators")) tryOut<Asset<Controller>>(reader, file);
    for (const std::string& file : pack.yamlFiles("skins")) {
        isStyle(pack.document(file)) ? tryOut<Style>(reader, file) : tryOut<Skin>(reader, file);
    }
    errors.add(reader.errorList());
}

// Loading looks only at the first bytes of the sounds that content names. These are all of them, decoded.
void checkSounds(const Pack& pack, Errors& errors) {
    for (const std::string_view extension : {".flac", ".ogg", ".wav"}) {
        for (const std::string& file : pack.files("", extension)) {
            const auto namesIt = [&](const std::string& error) {
                // The quotes are part of the search, so an error about 'big_hit.wav' does not hide
                // one about hit.wav.
                return error.find("'" + file + "'") != std::string::npos;
            };
            SoundFile sound;
            sound.path = pack.locate(file).value_or("");
            if (std::ranges::any_of(errors, namesIt)) continue;
            const auto fault = SoundFile::fault(sound.path);
            if (fault) errors.push_back(fmt::format("{}:1: the sound {}", file, *fault));
            // A file can pass the first test and still yield no sound, so its length is asked for
            // as well. The 1 stands in for a line number, which a sound does not have.
            if (!fault && !(sound.length() > 0)) errors.push_back(file + ":1: the sound cannot be decoded");
        }
    }
}

}  // namespace

Errors checkContent(const fs::path& folder, const Kinds& kinds) {
    Pack pack(folder, kinds);
    Errors errors = pack.errors();
    // Without a scenes folder the pack's own errors are the whole answer.
    if (!fs::is_directory(folder / "scenes")) return errors;
    ErrorList found;
    checkObjects(pack, found);
    checkAssets(pack, found);
    // Building and reading can run into the same faults that the pack has reported, and this set
    // keeps them from being listed twice.
    const std::unordered_set<std::string> ofThePack(errors.begin(), errors.end());
    for (const std::string& error : found.shown()) {
        if (!ofThePack.contains(error)) errors.push_back(error);
    }
    // Comes last because it skips each sound that an error in the list already names.
    checkSounds(pack, errors);
    return errors;
}

void listErrors(const std::vector<std::string>& errors, std::ostream& out) {
    for (const std::string& error : errors) out << oneLine(error) << '\n';
}

void listKinds(const Kinds& kinds, std::ostream& out) {
    for (const std::string_view name : kinds.names()) {
        const Kind& kind = *kinds.find(name);
        // The values listed are those of a sample of the kind. It must live through the loop,
        // since the fields are read out of it.
        const auto sample = kind.sample();
        out << name << '\n';
        for (const Field& field : kind.record().fields) {
            // Gives lines of the form Kind.field=value, and the loop after it gives Kind.method().
            out << name << '.' << field.name << '=' << literal(field.of(sample.get())) << '\n';
        }
        for (const Method& method : kind.methods()) out << name << '.' << method.name << "()\n";
    }
}

}  // namespace gloam::drive
