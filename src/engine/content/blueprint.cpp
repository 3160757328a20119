#include "engine/content/blueprint.h"

#include <fmt/core.h>

#include <deque>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/content/reader.h"
#include "engine/world/kind.h"

namespace gloam {
namespace {

// Templates that use templates multiply; these keep a few small files from filling the memory or taking
// for ever. An override counts as an object too. The bundled game drafts 529 objects at most from one
// file, and its busiest scene has 623 components.
constexpr std::size_t kMostObjects = 200'000;
constexpr std::size_t kMostComponents = 200'000;
// How far below an object an override looks for a descendant of its name. Each object is listed in the
// index of every object that far above it that has been looked in, so this bounds the index's memory.
// The bundled game overrides objects 10 below at most.
constexpr int kDeepestOverride = 16;

// Lays the maps of a file, and of the templates they use, over one another. Every step takes a time that
// does not grow with what has been drafted so far, so a file costs in proportion to what it makes.
class Drafter {
public:
    explicit Drafter(ContentReader& reader) : reader_(reader) {}

    Blueprint applyTemplate(const Node& path) {
        applyTemplate(path, newDraft(kNone));
        return assemble(0);
    }

    Blueprint applyChildren(const Node& list) {
        applyChildren(list, newDraft(kNone));
        return assemble(0);
    }

private:
    using Id = std::uint32_t;
    static constexpr Id kNone = static_cast<Id>(-1);
    static constexpr std::size_t kDeepestUse = 16;

    // Of the objects of one name below an object that overrides have looked in, those that lie nearest.
    struct Nearest {
        int depth = 0;
        std::size_t count = 0;
        Id first = kNone;
    };
    using Index = std::unordered_map<std::string_view, Nearest>;

    // An object in the making. Its children are listed by their ids until the blueprint is assembled.
    struct Draft {
        Id parent;
        std::size_t slot;  // among the parent's children
        Blueprint object = {};
        std::vector<Id> children = {};
        std::size_t index = kNoIndex;  // into indexes_, once an override has looked below this object
        // While a list of children is applied, those it adds are not looked in, and not yet indexed here.
        std::size_t adding = kNotAdding;
    };
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
    static constexpr std::size_t kNotAdding = static_cast<std::size_t>(-1);

    Id newDraft(Id parent) {
        const auto id = static_cast<Id>(drafts_.size());
        std::vector<Id>* siblings = parent == kNone ? nullptr : &drafts_[parent].children;
        drafts_.push_back({.parent = parent, .slot = siblings ? siblings->size() : 0});
        if (siblings) siblings->push_back(id);
        return id;
    }

    static std::string_view nameOf(const Draft& draft) {
        return draft.object.names.empty() ? std::string_view() : draft.object.names.back()->text;
    }

    void applyTemplate(const Node& path, Id object) {
        if (std::ranges::find(using_, path.text) != using_.end()) {
            return reader_.error(path, fmt::format("'{}' uses itself: that is a cycle", path.text));
        }
        if (using_.size() == kDeepestUse) return reader_.error(path, "templates use one another too deeply");
        const Node* root = reader_.document(path);
        if (!root) return;
        using_.push_back(path.text);
        apply(*root, object);
        using_.pop_back();
        drafts_[object].object.isCopy = true;
    }

    void applyChildren(const Node& list, Id parent) {
        if (!reader_.expectList(list)) return;
        const std::size_t inherited = drafts_[parent].children.size();
        const std::size_t adding = std::exchange(drafts_[parent].adding, inherited);
        for (const Node* child : list.items) {
            const Node* name = child->find("name");
            const Nearest same = name && inherited > 0 ? nearestBelow(parent, name->text) : Nearest{};
            if (same.count > 1) {
                reader_.error(*child, fmt::format("the template has {} objects of this name", same.count));
            } else if (++objects_ > kMostObjects) {
                if (objects_ == kMostObjects + 1) reader_.error(*child, "there are too many objects");
                break;
            } else if (same.count == 1) {
                apply(*child, same.first);
            } else {
                const Id added = newDraft(parent);
                drafts_[added].object.origin = child;
                apply(*child, added);
                indexAbove(added);
            }
        }
        drafts_[parent].adding = adding;
        if (drafts_[parent].index == kNoIndex) return;
        const std::vector<Id>& children = drafts_[parent].children;
        for (std::size_t i = inherited; i < children.size(); ++i) indexBelow(children[i], parent, 1);
    }

    void apply(const Node& map, Id object) {
        if (!reader_.expectMap(map, "an object",
                               {"use", "name", "tag", "active", "position", "rotation", "scale", "components",
                                "children"})) {
            return;
        }
        if (const Node* use = map.find("use")) applyTemplate(*use, object);
        Blueprint& blueprint = drafts_[object].object;
        for (const auto& [key, value] : map.entries) {
            if (key->text == "name") applyName(*value, blueprint);
            if (key->text == "tag") reader_.read(*value, blueprint.tag);
            if (key->text == "active") reader_.read(*value, blueprint.active);
            if (key->text == "position") reader_.read(*value, blueprint.position);
            if (key->text == "rotation") applyRotation(*value, blueprint);
            if (key->text == "scale") reader_.read(*value, blueprint.scale);
            if (key->text == "components") applyComponents(*value, object);
            if (key->text == "children") applyChildren(*value, object);
        }
    }

    void applyName(const Node& name, Blueprint& object) {
        if (!name.isScalar()) return reader_.mismatch(name, "a name");
        object.names.push_back(&name);
    }

    void applyRotation(const Node& rotation, Blueprint& object) {
        object.rotation = Vec3(0);
        rotation.isList() ? reader_.read(rotation, object.rotation)
                          : reader_.read(rotation, object.rotation.z);
    }

    void applyComponents(const Node& map, Id object) {
        if (!reader_.expectMap(map)) return;
        const Kinds& kinds = reader_.pack().kinds();
        for (const auto& [name, value] : map.entries) {
            const Kind* kind = kinds.find(name->text);
            if (!kind) {
                const auto valid = reader_.suggests() ? kinds.names() : std::vector<std::string_view>();
                reader_.error(*name, noSuch("component kind", name->text, valid));
                continue;
            }
            const std::span<const Node* const> maps =
                value->isList() ? std::span(value->items) : std::span(&value, 1);
            for (std::size_t n = 0; n < maps.size(); ++n) {
                Blueprint::Part* part = nthPart(object, *kind, n, *maps[n]);
                if (!part) return;
                applyFields(*maps[n], *part);
            }
        }
    }

    // The n-th component of a kind on the object, made if it is the next one. Null past the most.
    Blueprint::Part* nthPart(Id object, const Kind& kind, std::size_t n, const Node& at) {
        std::vector<Blueprint::Part>& parts = drafts_[object].object.parts;
        std::vector<std::size_t>& ofKind = partsOfKind_[{object, &kind}];
        if (n < ofKind.size()) return &parts[ofKind[n]];
        if (++components_ > kMostComponents) {
            if (components_ == kMostComponents + 1) reader_.error(at, "there are too many components");
            return nullptr;
        }
        ofKind.push_back(parts.size());
        return &parts.emplace_back(Blueprint::Part{&kind});
    }

    // A field set again moves to the end, and the blueprint keeps its last value. Both come out of the
    // order of the settings when the blueprint is assembled.
    void applyFields(const Node& map, Blueprint::Part& part) {
        if (!reader_.expectMap(map)) return;
        for (const Node::Entry& field : map.entries) {
            field.key->text == "enabled" ? reader_.read(*field.value, part.enabled)
                                         : part.fields.push_back(field);
        }
    }

    // ---- Finding what an override changes

    // Of the objects of that name below the parent's children that come before the list being applied.
    Nearest nearestBelow(Id parent, std::string_view name) {
        if (drafts_[parent].index == kNoIndex) {
            drafts_[parent].index = indexes_.size();
            indexes_.emplace_back();
            const std::vector<Id>& children = drafts_[parent].children;
            for (std::size_t i = 0; i < std::min(children.size(), drafts_[parent].adding); ++i) {
                indexBelow(children[i], parent, 1);
            }
        }
        const Index& index = indexes_[drafts_[parent].index];
        const auto found = index.find(name);
        return found == index.end() ? Nearest{} : found->second;
    }

    // Lists an object, and what lies below it, in the index of an object `depth` above it.
    void indexBelow(Id object, Id above, int depth) {
        note(indexes_[drafts_[above].index], nameOf(drafts_[object]), depth, object);
        if (depth == kDeepestOverride) return;
        for (const Id child : drafts_[object].children) indexBelow(child, above, depth + 1);
    }

    // Lists a finished object in the indexes above it. What lies below it is listed already.
    void indexAbove(Id object) {
        Id below = object;
        for (int depth = 1; depth <= kDeepestOverride && drafts_[below].parent != kNone; ++depth) {
            const Draft& above = drafts_[drafts_[below].parent];
            // One that a list is adding now is indexed there once the list is done.
            if (above.index != kNoIndex && drafts_[below].slot < above.adding) {
                note(indexes_[above.index], nameOf(drafts_[object]), depth, object);
            }
            below = drafts_[below].parent;
        }
    }

    static void note(Index& index, std::string_view name, int depth, Id object) {
        Nearest& nearest = index[name];
        if (nearest.count == 0 || depth < nearest.depth) {
            nearest = {depth, 1, object};
        } else if (depth == nearest.depth) {
            ++nearest.count;
        }
    }

    // ---- The result

    Blueprint assemble(Id id) {
        Draft& draft = drafts_[id];
        Blueprint object = std::move(draft.object);
        for (Blueprint::Part& part : object.parts) keepLastSettings(part.fields);
        object.children.reserve(draft.children.size());
        for (const Id child : draft.children) object.children.push_back(assemble(child));
        return object;
    }

    static void keepLastSettings(std::vector<Node::Entry>& fields) {
        if (fields.size() < 2) return;
        std::unordered_set<std::string_view> seen;
        std::vector<Node::Entry> kept;
        for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
            if (seen.insert(field->key->text).second) kept.push_back(*field);
        }
        fields.assign(kept.rbegin(), kept.rend());
    }

    ContentReader& reader_;
    std::deque<Draft> drafts_;  // by id; the first is the root
    std::vector<Index> indexes_;
    std::map<std::pair<Id, const Kind*>, std::vector<std::size_t>> partsOfKind_;
    std::vector<std::string_view> using_;
    std::size_t objects_ = 0;
    std::size_t components_ = 0;
};

}  // namespace

const Blueprint::Counts& Blueprint::counts() const {
    if (!counts_.value) {
        Counts counted{1, parts.size()};
        for (const Blueprint& child : children) {
            counted.objects += child.objectCount();
            counted.components += child.componentCount();
        }
        counts_.value = counted;
    }
    return *counts_.value;
}

const Blueprint* Blueprint::read(ContentReader& reader, const Node& path) {
    const auto* blueprint = reader.fileAsset<Blueprint>(
        path, [&](const std::filesystem::path&, Blueprint& fresh) { fresh = ofTemplate(reader, path); });
    if (blueprint && reader.onTemplate) reader.onTemplate(*blueprint);
    return blueprint;
}

Blueprint Blueprint::ofTemplate(ContentReader& reader, const Node& path) {
    return Drafter(reader).applyTemplate(path);
}

Blueprint Blueprint::ofScene(ContentReader& reader, const Node& root) {
    const Node* objects = reader.expectMap(root, "a scene", {"objects"}) ? root.find("objects") : nullptr;
    return objects ? Drafter(reader).applyChildren(*objects) : Blueprint();
}

}  // namespace gloam
