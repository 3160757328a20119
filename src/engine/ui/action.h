#pragma once

#include <optional>
#include <string>

#include "engine/world/property.h"

namespace gloam {

// One thing that a button or a slider does: {call: "Object:Kind.Method", with: x} or
// {set: "Object:property", to: x}.
class UiAction {
public:
    void read(ContentReader& reader, const Node& node);
    std::string_view label() const { return written_; }

    // Nothing happens to an object that is gone, and no call reaches an inactive one.
    void run() const;

private:
    std::string_view member() const { return std::string_view(written_).substr(written_.rfind(':') + 1); }
    void bindCall(ContentReader& reader, const Node& at);
    void checkSet(ContentReader& reader, const Node& at) const;

    std::string written_;
    Ref<Object> object_;
    std::optional<BoundMethod> call_;  // or else it sets
    Value value_;
};

}  // namespace gloam
