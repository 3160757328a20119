#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace gloam {

// One value of a YAML file, and where it was written.
struct Node {
    enum class Form { Nothing, Scalar, List, Map };
    struct Entry {
        const Node* key;
        const Node* value;
    };

    Form form = Form::Nothing;
    std::string text;
    bool quoted = false;
    std::vector<const Node*> items;
    std::vector<Entry> entries;  // in the file's order
    std::string_view file;
    int line = 0;

    // A text that comes from no file.
    static Node scalar(std::string text);

    bool isNothing() const { return form == Form::Nothing; }
    bool isScalar() const { return form == Form::Scalar; }
    bool isList() const { return form == Form::List; }
    bool isMap() const { return form == Form::Map; }
    // The value under a key of this map, or null.
    const Node* find(std::string_view key) const;
    // "file:line: message"
    std::string locate(std::string_view message) const;
};

// A parsed YAML file. Its nodes form a tree of bounded depth and size, whatever the text held.
class Document {
public:
    // Reads the text where it lies, without copying it, and keeps nothing of it but the values.
    Document(std::string file, std::string_view text);
    Document(const Document&) = delete;

    // Null when the text cannot be parsed at all. Lesser errors, such as a duplicate key, leave a root.
    const Node* root() const { return root_; }
    const std::string& file() const { return file_; }
    const std::vector<std::string>& errors() const { return errors_; }

private:
    class Builder;

    std::string file_;
    std::deque<Node> nodes_;
    const Node* root_ = nullptr;
    std::vector<std::string> errors_;
};

}  // namespace gloam
