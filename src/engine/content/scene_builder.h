#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/content/blueprint.h"
#include "engine/content/reader.h"
#include "engine/world/object.h"

namespace gloam {

// Turns blueprints into objects with all their fields set. No step runs until the world adopts them, so a
// faulty scene can simply be dropped. Use a new builder for each job.
class SceneBuilder {
public:
    using Objects = std::vector<std::unique_ptr<Object>>;  // depth first

    explicit SceneBuilder(World& world);

    // Also tries out every template that the scene may create at run time.
    Objects buildScene(const std::string& name);
    // References that lead out of the copy go to the running scene, and stay empty if their object is gone.
    Objects buildCopy(const Blueprint& blueprint);
    // Finds the errors of a template file, except in references that only a scene can answer.
    void checkTemplate(const std::string& path);

    const std::vector<std::string>& errors() const { return reader_.errors(); }
    const ErrorList& errorList() const { return reader_.errorList(); }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    enum class Outside { Scene, RunningScene, Unknown };

    struct Built {
        const Blueprint* blueprint;
        std::size_t copy;  // the root of the innermost template copy around it, itself included
        std::size_t outerCopy;
        std::size_t end = 0;  // just past its last descendant
    };

    // A scene is refused if it would fill the world past its most, as a creation would be.
    void checkRoomFor(const Blueprint& scene);
    void construct(const Blueprint& blueprint, Object* parent, std::size_t copy);
    void fillFrom(std::size_t first);
    void tryOutTemplates();
    Object* resolve(const Node& at, std::string_view path);
    std::vector<Object*> match(const Node& at, std::string_view path, std::size_t begin,
                               std::size_t end) const;

    World& world_;
    ContentReader reader_;
    Objects objects_;
    std::vector<Built> built_;
    NameMap<std::vector<std::size_t>> byName_;
    std::vector<const Blueprint*> templates_;
    Outside outside_ = Outside::Scene;
    std::size_t sceneEnd_ = 0;
    std::size_t filling_ = 0;
};

// "Player" of "Player/Arm".
inline std::string_view firstStep(std::string_view path) {
    return path.substr(0, path.find('/'));
}

// Everything that the rest of a path leads to from the objects that match its first step.
std::vector<Object*> followPath(std::span<Object* const> starts, std::string_view path);

}  // namespace gloam
