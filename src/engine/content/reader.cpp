/*
 * Turns YAML nodes into typed values. read picks a way by the shape of the slot's type, and lists
 * and records come back to it for their parts. A fault is recorded and counted while reading goes
 * on, and cached compares that count before and after making an asset to decide whether to keep
 * it. Assets can name further assets, so cached runs nested: reading_ and making_ are stacks that
 * grow and shrink together, one level for each asset being made.
 */
#include "engine/content/reader.h"

#include <fmt/format.h>

#include <limits>

#include "engine/world/object.h"
#include "engine/world/value.h"

namespace gloam {
namespace {

using Shape = ValueType::Shape;

// Each nested use adds calls to the stack, so a long chain of files has to end somewhere: with 32
// being read, the next is refused.
constexpr std::size_t kDeepestUse = 32;

std::string shown(const Node& node) {
    if (node.isScalar()) return fmt::format("'{}'", node.text);
    if (node.isList()) return fmt::format("a list of {}", node.items.size());
    return node.isMap() ? "a map" : "nothing";
}

}  // namespace

std::string noSuchField(const ValueType& record, std::string_view name) {
    return fmt::format("{} has no field '{}'{}", record.name, name, didYouMean(name, record.fieldNames()));
}

std::string noSuch(std::string_view sort, std::string_view name, std::span<const std::string_view> valid) {
    return fmt::format("there is no {} '{}'{}", sort, name, didYouMean(name, valid));
}

void ContentReader::add(std::string_view file, std::string error) {
    // Counted even when the list leaves out a repeated message; otherwise an asset whose only
    // error had been reported before would be kept as if it had none.
    ++failures_;
    errors_.add(file, std::move(error));
}

void ContentReader::mismatch(const Node& at, std::string_view wanted) {
    error(at, fmt::format("expected {}, not {}", wanted, shown(at)));
}

void ContentReader::runLaterChecks() {
    // The list is taken out before it is walked, so a check may add another without disturbing the
    // loop. The new one waits for the next call.
    for (const auto& check : std::exchange(laterChecks_, {})) check();
}

bool ContentReader::expectList(const Node& node) {
    if (node.isList() || node.isNothing()) return true;
    mismatch(node, "a list");
    return false;
}

bool ContentReader::expectMap(const Node& node) {
    if (node.isMap() || node.isNothing()) return true;
    mismatch(node, "a map");
    return false;
}

bool ContentReader::expectMap(const Node& node, std::string_view owner,
                              std::initializer_list<std::string_view> keys) {
    // An unknown key is reported but does not make the result false, so the caller still reads the
    // keys it knows and one load finds more errors.
    for (const auto& [key, value] : node.entries) {
        if (std::ranges::find(keys, key->text) != keys.end()) continue;
        error(*key, fmt::format("{} has no key '{}'{}", owner, key->text, didYouMean(key->text, keys)));
    }
    return expectMap(node);
}

void ContentReader::read(const Node& node, Slot slot) {
    const ValueType& type = *slot.type;
    switch (type.shape) {
        case Shape::Enum: return readEnum(node, slot);
        case Shape::Record: return readRecord(node, slot);
        case Shape::Reference: return readReference(node, slot);
        case Shape::Custom: return type.read(slot, *this, node);
        case Shape::List:
            if (!expectList(node)) return;
            type.reset(slot, node.items.size());
            for (std::size_t i = 0; i < node.items.size(); ++i) read(*node.items[i], type.entry(slot, i));
            return;
        default:
            if (!readScalar(node, slot)) mismatch(node, type.name);
    }
}

bool ContentReader::readScalar(const Node& node, Slot slot) {
    const Shape shape = slot.type->shape;
    // Text is taken as written, before any reading as a number, so 007 stays "007".
    if (shape == Shape::Text) {
        slot.as<std::string>() = node.text;
        return node.isScalar() || node.isNothing();
    }
    const Value value = valueOf(node);
    const auto* flag = std::get_if<bool>(&value);
    const auto* number = std::get_if<double>(&value);
    // The value must fit its slot exactly: 2.5 is refused for a whole number, as it truncates to
    // 2, and 1e39 for a float, whose range it exceeds. A refused value leaves the slot as it was.
    if (shape == Shape::Flag && flag) {
        slot.as<bool>() = *flag;
    } else if (shape == Shape::Whole && number && *number == truncated(*number)) {
        slot.as<int>() = truncated(*number);
    } else if (shape == Shape::Float && number && std::abs(*number) <= std::numeric_limits<float>::max()) {
        slot.as<float>() = static_cast<float>(*number);
    } else if (shape == Shape::Double && number) {
        slot.as<double>() = *number;
    } else {
        return false;
    }
    return true;
}

void ContentReader::readEnum(const Node& node, Slot slot) {
    const auto& members = slot.type->members;
    const auto found = std::ranges::find(members, node.text);
    if (found != members.end()) {
        // The position in `members` is what gets stored, so the names must stand in the order of
        // the enum's values, counted from 0.
        slot.as<int>() = static_cast<int>(found - members.begin());
        return;
    }
    error(node, fmt::format("expected one of {}, not {}{}", fmt::join(members, ", "), shown(node),
                            didYouMean(node.text, members)));
}

void ContentReader::readRecord(const Node& node, Slot slot) {
    const ValueType& type = *slot.type;
    // Such a record is written as a list of its fields in order. With a least of 2 and four
    // fields, two to four items pass, and the fields left out are not touched. A map has no items
    // and is a mismatch here.
    if (type.leastInOrder > 0) {
        const std::size_t count = node.items.size();
        if (count < type.leastInOrder || count > type.fields.size()) return mismatch(node, type.name);
        for (std::size_t i = 0; i < count; ++i) read(*node.items[i], type.fields[i].of(slot.address));
        return;
    }
    // A record that several fields share, such as a style, can live in a file of its own.
    const Node* map = node.text.ends_with(".yaml") ? document(node) : &node;
    // A null map has already been reported by document. A scalar that does not end in .yaml gets
    // this far as itself and is reported by expectMap.
    if (!map || !expectMap(*map)) return;
    for (const auto& [key, value] : map->entries) readField(*key, *value, slot);
}

void ContentReader::readField(const Node& key, const Node& value, Slot record) {
    const Field* field = record.type->field(key.text);
    if (!field) return error(key, noSuchField(*record.type, key.text));
    read(value, field->of(record.address));
}

void ContentReader::readReference(const Node& node, Slot slot) {
    if (!node.isNothing() && !node.isScalar()) return mismatch(node, "an object's name");
    // An empty value names nothing, so it needs no findObject and goes on to bind a null target.
    if (node.isScalar() && !findObject) return error(node, "no object can be named here");
    Object* target = node.isScalar() ? findObject(node, node.text) : nullptr;
    if (!slot.type->bind(slot, target))
        error(node, fmt::format("'{}' has no {}", node.text, slot.type->name));
}

std::optional<std::filesystem::path> ContentReader::locate(const Node& path) {
    if (!path.isScalar()) {
        mismatch(path, "a path");
        return std::nullopt;
    }
    // Asks find and not Pack::locate, which gives nothing in both cases, so that a missing file
    // and one that is not plain get different messages.
    auto found = pack_.find(path.text);
    if (!found) {
        error(path, fmt::format("there is no file '{}' in the pack", path.text));
    } else if (!found->plain) {
        cannotRead(path, "is not a plain file");
    } else {
        return std::move(found->file);
    }
    return std::nullopt;
}

void ContentReader::cannotRead(const Node& path, std::string_view fault) {
    // A file that no other names, such as a scene, is named first.
    if (path.file.empty()) return add(path.text, fmt::format("{}: {}", path.text, fault));
    error(path, fmt::format("'{}' {}", path.text, fault));
}

const Node* ContentReader::document(const Node& path) {
    if (!path.isScalar()) {
        mismatch(path, "a path");
        return nullptr;
    }
    std::string fault;
    const Document* parsed = pack_.document(path.text, &fault);
    // Null with no fault means that the file is missing; a fault means that something is there but
    // could not be read. A parsed document may still have a null root, whose errors rootOf has
    // added by then.
    if (!parsed && fault.empty()) error(path, fmt::format("there is no file '{}' in the pack", path.text));
    if (!fault.empty()) cannotRead(path, fault);
    return parsed ? rootOf(*parsed) : nullptr;
}

const Node* ContentReader::optionalDocument(const std::string& path) {
    std::string fault;
    // A missing file leaves the fault empty and passes in silence; one that is there but cannot be
    // read is still an error.
    const Document* parsed = pack_.document(path, &fault);
    if (!fault.empty()) cannotRead(Node::scalar(path), fault);
    return parsed ? rootOf(*parsed) : nullptr;
}

const Node* ContentReader::rootOf(const Document& parsed) {
    // Added on each call, though the pack parses the file once, so that every asset built from a
    // faulty document sees the failure count rise. The error list leaves out the repeats.
    for (const std::string& problem : parsed.errors()) add(parsed.file(), problem);
    return parsed.root();
}

void ContentReader::noteUse(const AssetData& asset, const Node& at) {
    // Stopping at an asset already noted also ends the walk below it, as what it holds was noted
    // along with it.
    if (!used_.insert(&asset).second) return;
    Node where;
    where.file = at.file;
    where.line = at.line;
    uses_.push_back({&asset, std::move(where)});
    // An asset from the pack's cache may have been made by another reader, so the ones it holds
    // have not passed through this one and are noted here.
    for (const AssetData* held : asset.holds) noteUse(*held, at);
}

// Looks for the asset in the pack, then refuses known faults, cycles and too deep nesting, and
// only then calls `make`. An asset made without failures goes to the pack and outlives this
// reader; faulty_ belongs to the reader, so another one would try the file again.
const AssetData* ContentReader::cached(TypeId type, const Node& node,
                                       const std::function<std::unique_ptr<AssetData>()>& make) {
    if (node.isNothing()) return nullptr;
    const auto handOut = [&](const AssetData& asset) {
        // The innermost asset being made is the one that asked, so this one joins its holds,
        // whether fresh or from the cache.
        if (!making_.empty()) making_.back().push_back(&asset);
        noteUse(asset, node);
        return &asset;
    };
    // Every path that leads to a file, however it is spelt and whatever links it goes through, gives the
    // same asset, which keeps the name that the first one wrote.
    const Pack::AssetKey key = pack_.keyOf(type, node);
    if (const auto found = pack_.assets_.find(key); found != pack_.assets_.end())
        return handOut(*found->second);

    // A faulty file is read once. A missing one is reported wherever it is named.
    if (faulty_.contains(key) && (!node.isScalar() || pack_.locate(node.text))) {
        // No second message, but the count must rise, so that an asset which uses the faulty one
        // fails as well.
        ++failures_;
        return nullptr;
    }
    // A key still in reading_ is being made further up the stack. If a.yaml names b.yaml and that
    // names a.yaml, the stack is a, b when a is asked for again; the error then makes both faulty.
    if (std::ranges::find(reading_, key) != reading_.end()) {
        error(node, fmt::format("{} uses itself: that is a cycle", shown(node)));
        return nullptr;
    }
    if (reading_.size() == kDeepestUse) {
        error(node, "files use one another too deeply");
        return nullptr;
    }

    const std::size_t failuresBefore = failures_;
    reading_.push_back(key);
    making_.emplace_back();
    // May come back into cached, which pushes and pops its own level on both stacks, so the back
    // of making_ is this asset's list again afterwards.
    std::unique_ptr<AssetData> asset = make();
    std::vector<const AssetData*> held = std::move(making_.back());
    making_.pop_back();
    reading_.pop_back();
    // Failures of nested assets count too, so whatever depends on a faulty file is dropped with
    // it. Nested assets that were read without failures stay in the pack.
    if (failures_ > failuresBefore) {
        faulty_.insert(key);
        return nullptr;
    }
    // A map written in place has no path, so its file and line serve as the name.
    asset->name = node.isScalar() ? node.text : fmt::format("{}:{}", node.file, node.line);
    asset->holds = std::move(held);
    return handOut(*(pack_.assets_[key] = std::move(asset)));
}

}  // namespace gloam
