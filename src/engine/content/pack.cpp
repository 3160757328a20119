#include "engine/content/pack.h"

#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/content/reader.h"

namespace fs = std::filesystem;

namespace gloam {

Pack::Pack(const fs::path& folder, const Kinds& kinds) : kinds_(kinds) {
    std::error_code error;
    root_ = fs::canonical(folder, error);
    if (error || !fs::is_directory(root_ / "scenes", error)) {
        errors_.push_back(fmt::format("{} is not a content folder: it has no scenes/", folder.string()));
        return;
    }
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
        for (const auto& [key, value] : settings->entries) reader.read(*value, settings_[key->text]);
    }
}

void Pack::readCues(ContentReader& reader, const Node& catalogue) {
    if (!reader.expectMap(catalogue)) return;
    for (const auto& [name, entry] : catalogue.entries) {
        Cue& cue = cues_[name->text];
        entry->isMap() ? reader.read(*entry, cue) : reader.read(*entry, cue.file);
        if (cue.file) cue.files.push_back(cue.file);
        std::erase(cue.files, Sound());
    }
}

std::string Pack::setting(std::string_view key) const {
    const auto found = settings_.find(key);
    return found == settings_.end() ? std::string() : found->second;
}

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
    for (fs::recursive_directory_iterator entry(root_ / folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& path = entry->path();
        if (path.extension() == extension) found.push_back(path.lexically_relative(root_).string());
    }
    std::ranges::sort(found);
    return found;
}

std::optional<fs::path> Pack::locate(std::string_view path) const {
    if (path.starts_with('/') || path.find('\0') != std::string_view::npos) return std::nullopt;
    std::error_code error;
    const fs::path file = fs::canonical(root_ / path, error);  // which also sees through links
    if (error || !fs::is_regular_file(file, error)) return std::nullopt;
    if (std::ranges::mismatch(root_, file).in1 != root_.end()) return std::nullopt;
    return file;
}

const Document* Pack::document(const std::string& path) {
    if (const auto found = documents_.find(path); found != documents_.end()) return found->second.get();
    const auto file = locate(path);
    const auto text = file ? readFile(*file) : std::nullopt;
    if (!text) return nullptr;
    return (documents_[path] = std::make_unique<Document>(path, *text)).get();
}

}  // namespace gloam
