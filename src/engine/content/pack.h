#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/text.h"
#include "engine/content/assets.h"
#include "engine/content/node.h"

namespace gloam {

class Kinds;

// An entry of sounds.yaml.
struct Cue {
    Sound file;
    std::vector<Sound> files;  // one is picked at random; includes `file` once the catalogue is read
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    GLOAM_FIELDS(file, files, volume, pitch, loop)
};

// A content folder, with everything that has been read from it so far.
class Pack {
public:
    Pack(const std::filesystem::path& folder, const Kinds& kinds);

    // What is wrong with the folder itself, game.yaml or sounds.yaml. Such a pack should not be played.
    const std::vector<std::string>& errors() const { return errors_; }

    const Kinds& kinds() const { return kinds_; }
    // As game.yaml names it, or else the first scene.
    const std::string& startScene() const { return startScene_; }
    // Empty when game.yaml has no such setting.
    std::string setting(std::string_view key) const;
    // Higher draws on top. A layer that the pack does not define counts as "Default".
    int layerRank(std::string_view layer) const;
    const Cue* cue(std::string_view name) const;
    // In no particular order.
    std::vector<std::string_view> cueNames() const;

    // In alphabetical order, which gives each scene its index.
    std::vector<std::string_view> sceneNames() const;
    bool hasScene(std::string_view name) const { return scenes_.contains(name); }
    const std::string& sceneFile(std::string_view name) const { return scenes_.find(name)->second; }
    // The files of one sort below a folder of the pack, as paths within the pack, in order.
    std::vector<std::string> files(std::string_view folder, std::string_view extension) const;
    std::vector<std::string> yamlFiles(std::string_view folder) const { return files(folder, ".yaml"); }

    // The most bytes of a YAML file: forty times the largest of the game, a scene of 23 KB. A megabyte at its
    // densest makes half a million values, which take 180 MB and a third of a second to parse.
    static constexpr std::size_t kLargestDocument = 1 << 20;

    // What a path within the pack leads to, when that is not a folder. Every spelling of the path, and every
    // link to the file, leads to the same one.
    struct Entry {
        std::filesystem::path file;  // with every link seen through
        std::uint64_t device = 0, inode = 0;
        bool plain = false;  // and not a pipe, a socket or a device
    };
    // Nothing if there is nothing there, or the path leads outside.
    std::optional<Entry> find(std::string_view path) const;
    // The plain file at a path within the pack. Nothing if there is none or the path leads outside.
    std::optional<std::filesystem::path> locate(std::string_view path) const;
    // Parsed once and kept, under every path that leads to the file. Null if there is no such file or it
    // cannot be read, in which case `fault` tells why, as in "is not a plain file".
    const Document* document(const std::string& path, std::string* fault = nullptr);

private:
    friend class ContentReader;
    // A file is known by itself, whatever path or link names it; a path that leads to no file by its text;
    // a map written in place by its node.
    struct AssetKey {
        TypeId type = nullptr;
        std::uint64_t device = 0, inode = 0;
        std::string path;
        const Node* node = nullptr;
        auto operator<=>(const AssetKey&) const = default;
    };
    AssetKey keyOf(TypeId type, const Node& node) const;

    void findScenes();
    void readGame(ContentReader& reader, const Node& game);
    void readCues(ContentReader& reader, const Node& catalogue);

    std::filesystem::path root_;
    const Kinds& kinds_;
    std::vector<std::string> errors_;
    std::string startScene_;
    std::vector<std::string> layers_;
    NameMap<std::string> settings_;
    NameMap<Cue> cues_;
    std::map<std::string, std::string, std::less<>> scenes_;
    mutable std::map<std::string, Entry, std::less<>> entries_;  // by the path as written
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::unique_ptr<Document>> documents_;
    std::map<AssetKey, std::unique_ptr<AssetData>> assets_;
};

}  // namespace gloam
