#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "engine/content/error_list.h"
#include "engine/content/pack.h"

namespace gloam {

// Reads nodes into values and collects what is wrong on the way, so that one load reports every error.
class ContentReader {
public:
    explicit ContentReader(Pack& pack) : pack_(pack) {}

    Pack& pack() const { return pack_; }
    const std::vector<std::string>& errors() const { return errors_.shown(); }
    const ErrorList& errorList() const { return errors_; }
    void error(const Node& at, std::string_view message) { add(at.file, at.locate(message)); }
    // "expected <wanted>, not <what is there>"
    void mismatch(const Node& at, std::string_view wanted);
    // Whether a misspelt name is still given the nearest among the names it might have been. Only the first
    // errors of a load are, a few screenfuls, since each search costs as much as the list of names is long.
    bool suggests() const { return failures_ < kMostSuggested; }

    // Whether the node has that form; if not, that is reported. An empty value passes as both.
    bool expectList(const Node& node);
    bool expectMap(const Node& node);
    // Also reports every key that is not one of `keys`.
    bool expectMap(const Node& node, std::string_view owner, std::initializer_list<std::string_view> keys);

    void read(const Node& node, Slot slot);
    template <class T>
    void read(const Node& node, T& value) {
        read(node, slotOf(value));
    }
    void readField(const Node& key, const Node& value, Slot record);

    // The root of the YAML file that a scalar names; null if that has been reported as impossible.
    const Node* document(const Node& path);
    // The same for a file that need not be there.
    const Node* optionalDocument(const std::string& path);

    // An asset in a file of any sort, filled in on first use by fill(path, T&). Null if unset or faulty.
    template <class T>
    const T* fileAsset(const Node& node, auto fill) {
        return cached<T>(node, [&](T& asset) {
            if (const auto file = locate(node)) fill(*file, asset);
        });
    }

    // An asset written as a path or as the same map in place, filled in on first use by fill(map, T&).
    template <class T>
    const T* yamlAsset(const Node& node, auto fill) {
        return cached<T>(node, [&](T& asset) {
            if (const Node* root = node.isScalar() ? document(node) : &node) fill(*root, asset);
        });
    }

    // Every asset that this reader has handed out, and those that they hold, each once, with where it was
    // first asked for.
    struct Use {
        const AssetData* asset;
        Node at;  // its file and line alone
    };
    const std::vector<Use>& uses() const { return uses_; }

    // For a check that needs the fields of other components. Whoever builds objects runs them afterwards.
    void checkLater(std::function<void()> check) { laterChecks_.push_back(std::move(check)); }
    void runLaterChecks();

    // Resolves a reference, reporting its own failures. Without it, references are errors.
    std::function<Object*(const Node& at, std::string_view path)> findObject;
    // Hears of each template that a field names for creating objects at run time.
    std::function<void(const struct Blueprint&)> onTemplate;

private:
    static constexpr std::size_t kMostSuggested = 100;

    template <class T>
    const T* cached(const Node& node, auto fill) {
        return static_cast<const T*>(cached(typeId<T>(), node, [&] {
            auto asset = std::make_unique<T>();
            fill(*asset);
            return asset;
        }));
    }
    const AssetData* cached(TypeId type, const Node& node,
                            const std::function<std::unique_ptr<AssetData>()>& make);
    std::optional<std::filesystem::path> locate(const Node& path);
    // "'templates/door.yaml' <fault>" where the path is written, or "scenes/Hall.yaml: <fault>" for a file
    // that no other names.
    void cannotRead(const Node& path, std::string_view fault);
    const Node* rootOf(const Document& parsed);
    void noteUse(const AssetData& asset, const Node& at);
    void add(std::string_view file, std::string error);
    bool readScalar(const Node& node, Slot slot);
    void readEnum(const Node& node, Slot slot);
    void readRecord(const Node& node, Slot slot);
    void readReference(const Node& node, Slot slot);

    Pack& pack_;
    ErrorList errors_;
    std::size_t failures_ = 0;  // counts repeats too, which errors_ leaves out
    std::vector<Pack::AssetKey> reading_;
    std::set<Pack::AssetKey> faulty_;
    std::vector<std::function<void()>> laterChecks_;
    std::vector<Use> uses_;
    std::set<const AssetData*> used_;
    std::vector<std::vector<const AssetData*>> making_;  // what each asset being read has asked for
};

// "Kind has no field 'name' (did you mean ...?)"
std::string noSuchField(const ValueType& record, std::string_view name);
// "there is no <sort> 'name' (did you mean ...?)"
std::string noSuch(std::string_view sort, std::string_view name, std::span<const std::string_view> valid);

}  // namespace gloam
