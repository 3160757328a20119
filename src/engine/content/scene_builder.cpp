/*
 * Builds objects from blueprints in two passes. construct lays down the objects and their
 * components depth first, and fillFrom then sets their fields, so a field may refer to an object
 * that comes later. While the reader reads fields it calls back into the builder, to resolve
 * object paths and to report the templates it meets. objects_ and built_ run in parallel, so one
 * index serves both, and byName_ holds such indices. A scene's templates are built behind its own
 * objects and cut off again at the end.
 */
#include "engine/content/scene_builder.h"

#include <fmt/core.h>

#include "engine/world/world.h"

namespace gloam {
namespace {

// Lists a match before the matches below it; the root itself is not tested.
void gatherNamed(const Object& root, std::string_view name, bool deep, std::vector<Object*>& found) {
    for (Object* child : root.children()) {
        if (child->name() == name) found.push_back(child);
        if (deep) gatherNamed(*child, name, deep, found);
    }
}

}  // namespace

// The starts have already matched the first step, so a path without a slash is done. For
// "Player/Arm/Hand" the first call gathers the Arms and passes on "Arm/Hand", the second gathers
// the Hands and passes on "Hand", which ends it.
std::vector<Object*> followPath(std::span<Object* const> starts, std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos || starts.empty()) return {starts.begin(), starts.end()};
    path.remove_prefix(slash + 1);

    std::vector<Object*> next;
    // Deeper descendants count only when none of the starts has a direct child of that name.
    for (const bool deep : {false, true}) {
        if (!next.empty()) break;
        for (const Object* start : starts) gatherNamed(*start, firstStep(path), deep, next);
    }
    return followPath(next, path);
}

SceneBuilder::SceneBuilder(World& world) : world_(world), reader_(world.pack()) {
    reader_.findObject = [this](const Node& at, std::string_view path) { return resolve(at, path); };
    reader_.onTemplate = [this](const Blueprint& blueprint) {
        // Listed once by address, so a blueprint that is reported again while it is being tried
        // out does not keep tryOutTemplates going.
        if (std::ranges::find(templates_, &blueprint) == templates_.end()) templates_.push_back(&blueprint);
    };
}

SceneBuilder::Objects SceneBuilder::buildScene(const std::string& name) {
    const Pack& pack = world_.pack();
    if (!pack.hasScene(name)) {
        reader_.error({}, noSuch("scene", name, pack.sceneNames()));
        return {};
    }
    const Node* root = reader_.document(Node::scalar(pack.sceneFile(name)));
    if (!root) return {};

    // built_ keeps pointers into this blueprint, so it must live until the last fillFrom is done.
    const Blueprint scene = Blueprint::ofScene(reader_, *root);
    checkRoomFor(scene);
    for (const Blueprint& object : scene.children) construct(object, nullptr, kNone);
    // Must be set before fields are read: the search of the whole scene in resolve stops here,
    // which keeps tried-out templates out of it.
    sceneEnd_ = objects_.size();
    fillFrom(0);
    tryOutTemplates();
    checkPictureBudget(reader_);
    objects_.resize(sceneEnd_);
    return std::move(objects_);
}

SceneBuilder::Objects SceneBuilder::buildCopy(const Blueprint& blueprint) {
    outside_ = Outside::RunningScene;
    construct(blueprint, nullptr, kNone);
    fillFrom(0);
    return std::move(objects_);
}

void SceneBuilder::checkTemplate(const std::string& path) {
    outside_ = Outside::Unknown;
    const Blueprint blueprint = Blueprint::ofTemplate(reader_, Node::scalar(path));
    templates_.push_back(&blueprint);
    tryOutTemplates();
}

// Blames the object that tips the total. With 10 kept and 100 at most, objects of 60 and 40 bring
// it to 70 and then 110, so the second is reported. This only records an error; buildScene carries
// on.
void SceneBuilder::checkRoomFor(const Blueprint& scene) {
    struct Budget {
        std::string_view things;
        std::size_t most, kept, made = 0;
    };
    Budget objects{"objects", World::kMostObjects, world_.objectsKept()};
    Budget components{"components", World::kMostComponents, world_.componentsKept()};
    for (const Blueprint& object : scene.children) {
        objects.made += object.objectCount();
        components.made += object.componentCount();
        for (const Budget& budget : {objects, components}) {
            if (budget.kept + budget.made <= budget.most) continue;
            const std::string fromBefore =
                budget.kept > 0 ? fmt::format(", {} of them kept from the scene before", budget.kept) : "";
            return reader_.error(
                *object.origin,
                fmt::format("with this object the scene makes {} {}, and the world holds {} at most{}",
                            budget.made, budget.things, budget.most, fromBefore));
        }
    }
}

void SceneBuilder::construct(const Blueprint& blueprint, Object* parent, std::size_t copy) {
    const std::size_t index = objects_.size();
    Object& object = *objects_.emplace_back(
        std::make_unique<Object>(world_, blueprint.objectName(), blueprint.tag, parent));
    // A copy's root names itself as copy and the copy around it as outerCopy. If a copy at 1 holds
    // a copy at 3 with a plain child at 4, the child gets 3 and 3, the root at 3 gets 3 and 1, and
    // the root at 1 gets 1 and kNone.
    built_.push_back({&blueprint, blueprint.isCopy ? index : copy, copy});
    for (const Node* name : blueprint.names) {
        auto& known = byName_[name->text];
        // An object may carry the same name twice. Skipping the repeat keeps the indices strictly
        // rising, which the binary search in match needs.
        if (known.empty() || known.back() != index) known.push_back(index);
    }

    object.activeSelf_ = blueprint.active;
    object.setLocalPosition(blueprint.position);
    object.setLocalRotation(fromEuler(blueprint.rotation));
    object.setScale(blueprint.scale);
    for (const Blueprint::Part& part : blueprint.parts) object.attach(*part.kind).enabled_ = part.enabled;
    // The recursion can reallocate built_, so its entry is looked up anew each time; the object
    // itself is on the heap and stays put.
    for (const Blueprint& child : blueprint.children) construct(child, &object, built_[index].copy);
    built_[index].end = objects_.size();
}

void SceneBuilder::fillFrom(std::size_t first) {
    // filling_ is a member because resolve, called from within readField, needs to know whose
    // field is being read.
    for (filling_ = first; filling_ < objects_.size(); ++filling_) {
        const auto& parts = built_[filling_].blueprint->parts;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Pairs component and part by position, so construct has to attach them in the order
            // of the parts.
            const Slot component{objects_[filling_]->components()[i].get(), &parts[i].kind->record()};
            for (const auto& [key, value] : parts[i].fields) reader_.readField(*key, *value, component);
        }
    }
    reader_.runLaterChecks();
}

void SceneBuilder::tryOutTemplates() {
    // Each may name further ones, so the list grows on the way.
    for (std::size_t i = 0; i < templates_.size(); ++i) {
        const std::size_t first = objects_.size();
        construct(*templates_[i], nullptr, kNone);
        fillFrom(first);
    }
}

Object* SceneBuilder::resolve(const Node& at, std::string_view path) {
    std::vector<Object*> found;
    // Goes from the innermost copy outwards and stops at the first with a match. Two matches there
    // are an error, even if a copy further out has just one.
    for (std::size_t copy = built_[filling_].copy; copy != kNone && found.empty();
         copy = built_[copy].outerCopy) {
        found = match(at, path, copy, built_[copy].end);
    }
    if (found.empty() && outside_ == Outside::Unknown) return nullptr;
    if (found.empty() && outside_ == Outside::RunningScene) {
        // In the running scene several matches are no error, and the first is taken.
        found = world_.findAll(path);
        return found.empty() ? nullptr : found.front();
    }
    if (found.empty()) found = match(at, path, 0, sceneEnd_);
    if (found.size() == 1) return found.front();

    if (found.empty()) {
        std::vector<std::string_view> names;
        if (reader_.suggests()) {
            for (const auto& object : objects_) names.push_back(object->name());
        }
        reader_.error(at, noSuch("object", path, names));
    } else {
        reader_.error(at, fmt::format("'{}' matches {} objects", path, found.size()));
    }
    return nullptr;
}

std::vector<Object*> SceneBuilder::match(const Node& at, std::string_view path, std::size_t begin,
                                         std::size_t end) const {
    const std::string_view name = firstStep(path);
    const auto known = byName_.find(name);
    if (known == byName_.end()) return {};

    // A name counts beside the object's present one if it was given in the file that holds the
    // reference, so that file can still use it after a rename elsewhere.
    const auto givenInSameFile = [&](const Node* given) {
        return given->text == name && given->file == at.file;
    };
    std::vector<Object*> starts;
    const std::vector<std::size_t>& indices = known->second;
    // Keeps to the range from begin up to but not including end: of the indices 2, 5 and 9, the
    // range 4 to 9 leaves just 5.
    for (auto i = std::ranges::lower_bound(indices, begin); i != indices.end() && *i < end; ++i) {
        if (objects_[*i]->name() == name ||
            std::ranges::any_of(built_[*i].blueprint->names, givenInSameFile)) {
            starts.push_back(objects_[*i].get());
        }
    }
    return followPath(starts, path);
}

}  // namespace gloam
