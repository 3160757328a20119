/*
 * Turns YAML text into a tree of nodes that the document owns. The constructor streams the text to
 * the parser, whose events reach the builder; it keeps a stack of the lists and maps still open
 * and places each finished node in the one on top, or makes it the root when none is open. Bad
 * keys are noted and parsing goes on, while an exception ends it and leaves no root.
 */
#include "engine/content/node.h"

#include <fmt/core.h>
#include <utf8.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <istream>
#include <map>
#include <streambuf>
#include <unordered_set>
#include <utility>

namespace gloam {
namespace {

// Counts the lists and maps open at once, and for an alias also the levels of what it stands for.
constexpr std::size_t kDeepest = 100;
// Aliases of aliases can make a small file stand for billions of values.
constexpr std::size_t kMostAliased = 1'000'000;

// Lends the parser a text where it lies, and then a few characters more, without copying either. The parser
// takes them a few kilobytes at a time.
class TextBuffer : public std::streambuf {
public:
    TextBuffer(std::string_view text, std::string_view then) : then_(then) { show(text); }

protected:
    // Called when the current part is used up. The exchange empties then_, so the extra characters
    // are lent once and the next call reports the end.
    int_type underflow() override {
        if (then_.empty()) return traits_type::eof();
        show(std::exchange(then_, {}));
        return traits_type::to_int_type(*gptr());
    }

private:
    // The buffer is only read from, since putting back a character that differs is refused.
    void show(std::string_view part) {
        char* const start = const_cast<char*>(part.data());
        setg(start, start, start + part.size());
    }

    std::string_view then_;
};

}  // namespace

Node Node::scalar(std::string text) {
    Node node;
    node.form = Form::Scalar;
    node.text = std::move(text);
    return node;
}

// Looks through the entries in order and gives null when no key matches.
const Node* Node::find(std::string_view key) const {
    for (const Entry& entry : entries) {
        if (entry.key->text == key) return entry.value;
    }
    return nullptr;
}

std::string Node::locate(std::string_view message) const {
    return file.empty() ? std::string(message) : fmt::format("{}:{}: {}", file, line, message);
}

// Turns the parser's events into nodes, refusing what the parser would let through.
class Document::Builder : public YAML::EventHandler {
public:
    explicit Builder(Document& document) : document_(document) {}

    void OnDocumentStart(const YAML::Mark& mark) override {
        // The root is set once the first document's outermost node is finished, so a second
        // document finds it there.
        if (document_.root_) throw YAML::ParserException(mark, "a file holds one document only");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        place({&make(Node::Form::Nothing, mark)}, anchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        Node& node = make(Node::Form::Scalar, mark);
        node.text = value;
        // The parser tags a scalar "!" when it is not written plain and has no tag of its own, so
        // "5" in quotes can be told from a bare 5.
        node.quoted = tag == "!";
        if (!utf8::is_valid(value.begin(), value.end()))
            throw YAML::ParserException(mark, "this is not UTF-8");
        place({&node}, anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = anchors_.find(anchor);
        if (found == anchors_.end()) throw YAML::ParserException(mark, "this alias makes a cycle");
        // An alias costs the full size of its tree each time, though no node is copied. For a list
        // of ten scalars that is 11, so ten aliases to it add 110.
        aliased_ += found->second.size;
        if (aliased_ > kMostAliased) throw YAML::ParserException(mark, "aliases repeat too much");
        if (open_.size() + found->second.depth > kDeepest)
            throw YAML::ParserException(mark, "nested too deeply");
        place(found->second, YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open(Node::Form::List, mark, anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open(Node::Form::Map, mark, anchor);
    }
    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

private:
    // Size counts the node and everything below it with aliases written out; depth counts levels,
    // so a lone scalar has 1 of each.
    struct Tree {
        Node* node;
        std::size_t size = 1;
        std::size_t depth = 1;
    };
    struct Open {
        Tree tree;
        YAML::anchor_t anchor;
        // The key that waits for its value, or null when the next node in the map is to be a key.
        const Node* key = nullptr;
        std::unordered_set<std::string_view> keys = {};
    };

    Node& make(Node::Form form, const YAML::Mark& mark) {
        Node& node = document_.nodes_.emplace_back();
        node.form = form;
        node.file = document_.file_;
        // The parser counts lines from 0.
        node.line = mark.line + 1;
        return node;
    }

    void open(Node::Form form, const YAML::Mark& mark, YAML::anchor_t anchor) {
        if (open_.size() == kDeepest) throw YAML::ParserException(mark, "nested too deeply");
        open_.push_back({{&make(form, mark)}, anchor});
    }

    void close() {
        // Taken off the stack before it is placed, so that the top is then its parent and not
        // itself.
        const Open finished = std::move(open_.back());
        open_.pop_back();
        place(finished.tree, finished.anchor);
    }

    void place(Tree tree, YAML::anchor_t anchor) {
        // A list or map gets here only when it closes, so an alias inside it to its own anchor
        // finds nothing.
        if (anchor != YAML::NullAnchor) anchors_[anchor] = tree;
        if (open_.empty()) {
            document_.root_ = tree.node;
            return;
        }
        Open& parent = open_.back();
        parent.tree.size += tree.size;
        parent.tree.depth = std::max(parent.tree.depth, tree.depth + 1);
        if (parent.tree.node->isList()) {
            parent.tree.node->items.push_back(tree.node);
        } else if (!parent.key) {
            parent.key = tree.node;
        } else {
            // The key is cleared even if the entry is then refused, which keeps keys and values in
            // step.
            addEntry(parent, *std::exchange(parent.key, nullptr), *tree.node);
        }
    }

    void addEntry(Open& map, const Node& key, Node& value) {
        // The parser marks a missing value with the line of whatever follows it.
        if (value.isNothing()) value.line = key.line;
        if (!key.isScalar()) {
            document_.errors_.push_back(key.locate("a key must be a plain name"));
        } else if (!map.keys.insert(key.text).second) {
            // The first value stays: of `a: 1` and then `a: 2`, the map keeps 1.
            document_.errors_.push_back(key.locate(fmt::format("duplicate key '{}'", key.text)));
        } else {
            map.tree.node->entries.push_back({&key, &value});
        }
    }

    Document& document_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Tree> anchors_;  // finished ones only, which is how a cycle shows
    std::size_t aliased_ = 0;
};

Document::Document(std::string file, std::string_view text) : file_(std::move(file)) {
    // The parser takes an unclosed quote for a long text, unless the file ends in the middle of a line.
    TextBuffer buffer(text, text.ends_with('\n') ? "#" : "");
    std::istream stream(&buffer);
    Builder builder(*this);
    try {
        YAML::Parser parser(stream);
        while (parser.HandleNextDocument(builder)) continue;
        if (!root_) builder.OnNull(YAML::Mark(), YAML::NullAnchor);
    } catch (const YAML::Exception& failure) {
        root_ = nullptr;
        errors_.push_back(fmt::format("{}:{}: {}", file_, std::max(failure.mark.line + 1, 1), failure.msg));
    }
}

}  // namespace gloam
