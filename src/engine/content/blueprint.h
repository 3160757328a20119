#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/node.h"

namespace gloam {

class Kind;

// An object as a file describes it, with every `use` and override worked in. Field values stay nodes
// until a copy is built, because references differ from copy to copy.
struct Blueprint : AssetData {
    struct Part {
        const Kind* kind;
        bool enabled = true;
        std::vector<Node::Entry> fields = {};
    };

    // The name it has now comes last. A template goes on knowing a renamed object by the name it gave it.
    std::vector<const Node*> names;
    std::string tag;
    bool active = true;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    std::vector<Part> parts;
    std::vector<Blueprint> children;
    bool isCopy = false;           // of a template: references inside it look here first
    const Node* origin = nullptr;  // where it was first written, in a list of children

    std::string objectName() const { return names.empty() ? std::string() : names.back()->text; }
    // With all its descendants. Counted once, as a finished blueprint does not change, and a spawner asks
    // again on each copy.
    std::size_t objectCount() const { return counts().objects; }
    std::size_t componentCount() const { return counts().components; }

    // A template that a field names, for creating objects at run time.
    static const Blueprint* read(ContentReader& reader, const Node& path);
    // The same, not kept by the pack, and as much of it as can be made out if it has errors.
    static Blueprint ofTemplate(ContentReader& reader, const Node& path);
    // Every object of a scene file, as the children of one blueprint.
    static Blueprint ofScene(ContentReader& reader, const Node& root);

private:
    struct Counts {
        std::size_t objects = 0, components = 0;
    };
    // Not copied: a copy may yet be changed.
    struct CountsOnce {
        std::optional<Counts> value;
        CountsOnce() = default;
        CountsOnce(const CountsOnce&) {}
        CountsOnce& operator=(const CountsOnce&) {
            value.reset();
            return *this;
        }
    };
    const Counts& counts() const;
    mutable CountsOnce counts_;
};

using Template = Asset<Blueprint>;

}  // namespace gloam
