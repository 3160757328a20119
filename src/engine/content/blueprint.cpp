#include "engine/content/blueprint.h"

#include <fmt/core.h>

#include "engine/content/reader.h"
#include "engine/world/kind.h"

namespace gloam {
namespace {

// Templates that use templates multiply; this keeps a few small files from filling the memory or
// taking for ever. An override counts as an object too.
constexpr std::size_t kMostObjects = 200'000;
// Overrides can hang objects below overrides, and so build a tree of any depth unless they stop looking.
constexpr int kDeepestOverride = 64;

void findByName(Blueprint& root, std::size_t childCount, std::string_view name,
                std::vector<Blueprint*>& found, int depth = 1) {
    const auto children = std::span(root.children).first(childCount);
    for (Blueprint& child : children) {
        if (child.objectName() == name) found.push_back(&child);
    }
    if (!found.empty() || depth == kDeepestOverride) return;
    for (Blueprint& child : children) {
        std::vector<Blueprint*> deeper;
        findByName(child, child.children.size(), name, deeper, depth + 1);
        found.insert(found.end(), deeper.begin(), deeper.end());
    }
}

// Lays the maps of a file, and of the templates they use, over one another.
class Drafter {
public:
    explicit Drafter(ContentReader& reader) : reader_(reader) {}

    void applyTemplate(const Node& path, Blueprint& object) {
        if (std::ranges::find(using_, path.text) != using_.end()) {
            return reader_.error(path, fmt::format("'{}' uses itself: that is a cycle", path.text));
        }
        if (using_.size() == kDeepestUse) return reader_.error(path, "templates use one another too deeply");
        const Node* root = reader_.document(path);
        if (!root) return;
        using_.push_back(path.text);
        apply(*root, object);
        using_.pop_back();
        object.isCopy = true;
    }

    void applyChildren(const Node& list, Blueprint& parent) {
        if (!reader_.expectList(list)) return;
        const std::size_t inherited = parent.children.size();
        for (const Node* child : list.items) {
            std::vector<Blueprint*> same;
            if (const Node* name = child->find("name")) findByName(parent, inherited, name->text, same);
            if (same.size() > 1) {
                reader_.error(*child, fmt::format("the template has {} objects of this name", same.size()));
            } else if (++objects_ > kMostObjects) {
                if (objects_ == kMostObjects + 1) reader_.error(*child, "there are too many objects");
                return;
            } else {
                apply(*child, same.empty() ? parent.children.emplace_back() : *same.front());
            }
        }
    }

private:
    static constexpr std::size_t kDeepestUse = 16;

    void apply(const Node& map, Blueprint& object) {
        if (!reader_.expectMap(map, "an object",
                               {"use", "name", "tag", "active", "position", "rotation", "scale", "components",
                                "children"})) {
            return;
        }
        if (const Node* use = map.find("use")) applyTemplate(*use, object);
        for (const auto& [key, value] : map.entries) {
            if (key->text == "name") applyName(*value, object);
            if (key->text == "tag") reader_.read(*value, object.tag);
            if (key->text == "active") reader_.read(*value, object.active);
            if (key->text == "position") reader_.read(*value, object.position);
            if (key->text == "rotation") applyRotation(*value, object);
            if (key->text == "scale") reader_.read(*value, object.scale);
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

    void applyComponents(const Node& map, Blueprint& object) {
        if (!reader_.expectMap(map)) return;
        const Kinds& kinds = reader_.pack().kinds();
        for (const auto& [name, value] : map.entries) {
            const Kind* kind = kinds.find(name->text);
            if (!kind) {
                reader_.error(*name, noSuch("component kind", name->text, kinds.names()));
            } else if (value->isList()) {
                for (std::size_t i = 0; i < value->items.size(); ++i) {
                    applyFields(*value->items[i], nthPart(object, *kind, i));
                }
            } else {
                applyFields(*value, nthPart(object, *kind, 0));
            }
        }
    }

    static Blueprint::Part& nthPart(Blueprint& object, const Kind& kind, std::size_t n) {
        for (Blueprint::Part& part : object.parts) {
            if (part.kind == &kind && n-- == 0) return part;
        }
        return object.parts.emplace_back(Blueprint::Part{&kind});
    }

    void applyFields(const Node& map, Blueprint::Part& part) {
        if (!reader_.expectMap(map)) return;
        for (const Node::Entry& field : map.entries) {
            if (field.key->text == "enabled") {
                reader_.read(*field.value, part.enabled);
                continue;
            }
            std::erase_if(part.fields, [&](const auto& old) { return old.key->text == field.key->text; });
            part.fields.push_back(field);
        }
    }

    ContentReader& reader_;
    std::vector<std::string_view> using_;
    std::size_t objects_ = 0;
};

}  // namespace

const Blueprint* Blueprint::read(ContentReader& reader, const Node& path) {
    const auto* blueprint = reader.fileAsset<Blueprint>(
        path, [&](const std::filesystem::path&, Blueprint& fresh) { fresh = ofTemplate(reader, path); });
    if (blueprint && reader.onTemplate) reader.onTemplate(*blueprint);
    return blueprint;
}

Blueprint Blueprint::ofTemplate(ContentReader& reader, const Node& path) {
    Blueprint object;
    Drafter(reader).applyTemplate(path, object);
    return object;
}

Blueprint Blueprint::ofScene(ContentReader& reader, const Node& root) {
    Blueprint scene;
    const Node* objects = reader.expectMap(root, "a scene", {"objects"}) ? root.find("objects") : nullptr;
    if (objects) Drafter(reader).applyChildren(*objects, scene);
    return scene;
}

}  // namespace gloam
