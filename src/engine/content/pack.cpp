/*
 * Opens a content folder and keeps what is read from it. The constructor lists the scenes, then
 * reads game.yaml and sounds.yaml through a short-lived ContentReader, and gathers faults in
 * errors_ instead of throwing. Later lookups by path go through find, which turns a spelling into
 * one canonical file with its device and inode; locate, document and keyOf build on that, so a
 * file reached by two names is parsed once. Parsed documents stay in the pack, since asset keys
 * may point at their nodes.
 */
#include "engine/content/pack.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include "engine/base/files.h"
#include "engine/content/reader.h"

namespace fs = std::filesystem;

namespace gloam {

Pack::Pack(const fs::path& folder, const Kinds& kinds) : kinds_(kinds) {
    std::error_code error;
    // The root is made canonical because find compares it, step by step, with canonical paths.
    root_ = fs::canonical(folder, error);
    if (error || !fs::is_directory(root_ / "scenes", error)) {
        errors_.push_back(fmt::format("{} is not a content folder: it has no scenes/", folder.string()));
        return;
    }
    // Scenes come first: readGame checks the start scene against them, and overrides the default
    // that findScenes sets.
    findScenes();

    ContentReader reader(*this);
    if (const Node* game = reader.optionalDocument("game.yaml")) readGame(reader, *game);
    if (const Node* catalogue = reader.optionalDocument("sounds.yaml")) readCues(reader, *catalogue);
    errors_.insert(errors_.end(), reader.errors().begin(), reader.errors().end());
}

void Pack::findScenes() {
    for (const std::string& file : yamlFiles("scenes")) {
        const auto [entry, isNew] = scenes_.emplace(fs::path(file).stem().string(), file);
        if (!isNew) errors_.push_back(fmt::format("{}:1: {} has the same scene name", file, entry->second));
    }
    if (!scenes_.empty()) startScene_ = scenes_.begin()->first;
}

void Pack::readGame(ContentReader& reader, const Node& game) {
    if (!reader.expectMap(game, "game.yaml", {"start", "layers", "settings"})) return;
    if (const Node* start = game.find("start")) {
        reader.read(*start, startScene_);
        if (!hasScene(startScene_)) reader.error(*start, noSuch("scene", startScene_, sceneNames()));
    }
    if (const Node* layers = game.find("layers")) reader.read(*layers, layers_);
    if (const Node* settings = game.find("settings"); settings && reader.expectMap(*settings)) {
        // Values are read as text whatever they look like, so a setting of 5 is kept as "5".
        for (const auto& [key, value] : settings->entries) reader.read(*value, settings_[key->text]);
    }
}

void Pack::readCues(ContentReader& reader, const Node& catalogue) {
    if (!reader.expectMap(catalogue)) return;
    for (const auto& [name, entry] : catalogue.entries) {
        Cue& cue = cues_[name->text];
        // An entry is either a map of Cue's fields or just the path of one sound.
        entry->isMap() ? reader.read(*entry, cue) : reader.read(*entry, cue.file);
        if (cue.file) cue.files.push_back(cue.file);
        // Unset sounds are dropped so that a random pick cannot land on one. A cue without a
        // single usable sound ends with an empty list.
        std::erase(cue.files, Sound());
    }
}

std::string Pack::setting(std::string_view key) const {
    const auto found = settings_.find(key);
    return found == settings_.end() ? std::string() : found->second;
}

// With layers Back, Default, Front, "Front" gives 2 and an unknown "Fog" gives 1, the rank of
// Default. If Default is not listed either, the result is -1, below every listed layer.
int Pack::layerRank(std::string_view layer) const {
    auto found = std::ranges::find(layers_, layer);
    if (found == layers_.end()) found = std::ranges::find(layers_, "Default");
    return found == layers_.end() ? -1 : static_cast<int>(found - layers_.begin());
}

const Cue* Pack::cue(std::string_view name) const {
    const auto found = cues_.find(name);
    return found == cues_.end() ? nullptr : &found->second;
}

std::vector<std::string_view> Pack::cueNames() const {
    std::vector<std::string_view> names;
    for (const auto& [name, cue] : cues_) names.push_back(name);
    return names;
}

std::vector<std::string_view> Pack::sceneNames() const {
    std::vector<std::string_view> names;
    for (const auto& [name, file] : scenes_) names.push_back(name);
    return names;
}

std::vector<std::string> Pack::files(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> found;
    std::error_code error;
    // With the error_code overloads a missing folder gives an empty list instead of an exception,
    // and an error midway ends the walk with what was found until then.
    for (fs::recursive_directory_iterator entry(root_ / folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& path = entry->path();
        if (path.extension() == extension) found.push_back(path.lexically_relative(root_).string());
    }
    // The system lists a folder in no fixed order; sorting makes the choice between duplicate
    // scenes the same on each run.
    std::ranges::sort(found);
    return found;
}

std::optional<Pack::Entry> Pack::find(std::string_view path) const {
    // An absolute path would replace root_ in the join below, and a null character would cut the
    // path short in the system call.
    if (path.starts_with('/') || path.find('\0') != std::string_view::npos) return std::nullopt;
    // Each spelling is followed once, as it takes a look at each step of the path. What is missing is looked
    // for again, in case it has been put there since.
    if (const auto known = entries_.find(path); known != entries_.end()) return known->second;
    // This sees through links, and through each ".", ".." and repeated "/" of the path as the system does:
    // "art/b/../a.svg" is "art/a.svg" only if "art/b" is a folder and not a link to another.
    std::error_code error;
    fs::path file = fs::canonical(root_ / path, error);
    // The whole root must be a prefix, by steps and not by characters: for a root of /data/pack,
    // /data/pack/a.svg passes and /data/packs/a.svg fails at "packs".
    if (error || std::ranges::mismatch(root_, file).in1 != root_.end()) return std::nullopt;
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) return std::nullopt;
    const Entry entry{std::move(file), status.st_dev, status.st_ino, S_ISREG(status.st_mode)};
    // Reached on success alone, so failures are not remembered. "art/a.svg" and "art/./a.svg"
    // become two entries with the same device and inode.
    entries_.emplace(path, entry);
    return entry;
}

std::optional<fs::path> Pack::locate(std::string_view path) const {
    auto found = find(path);
    if (!found || !found->plain) return std::nullopt;
    // `found` is a copy of the cached entry, so moving out of it leaves entries_ whole.
    return std::move(found->file);
}

const Document* Pack::document(const std::string& path, std::string* fault) {
    const auto found = find(path);
    // `fault` is left untouched here, which is how callers tell a missing file from one that
    // cannot be read.
    if (!found) return nullptr;
    const std::pair key(found->device, found->inode);
    if (const auto known = documents_.find(key); known != documents_.end()) return known->second.get();
    // What is not a plain file is never opened, though a pipe put there since would not be waited on.
    const FileRead read = found->plain ? readFile(found->file, kLargestDocument) : FileRead();
    if (!found->plain || !read) {
        if (fault) *fault = found->plain ? read.fault("a YAML file") : "is not a plain file";
        return nullptr;
    }
    // The parser reads the bytes where they lie, and they are let go of once it is done.
    return (documents_[key] = std::make_unique<Document>(path, read.bytes)).get();
}

Pack::AssetKey Pack::keyOf(TypeId type, const Node& node) const {
    AssetKey key;
    // The type is part of the key, so one file can serve as assets of two types.
    key.type = type;
    if (!node.isScalar()) {
        key.node = &node;
    } else if (const auto found = find(node.text)) {
        key.device = found->device;
        key.inode = found->inode;
    } else {
        key.path = node.text;
    }
    return key;
}

}  // namespace gloam
