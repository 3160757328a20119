#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/value.h"

namespace gloam::drive {

// What is wrong with one line of a script, or with what it found. It does not yet say which line.
struct Problem : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One line of a script, taken word by word. Blanks separate words and `#` begins a comment, except within
// double quotes. Whatever is missing or malformed throws a Problem.
class Words {
public:
    struct Word {
        std::string text;  // without quotes and escapes
        bool quoted;       // begins with a quote, which keeps it from being a keyword or a number
    };

    explicit Words(std::string_view line);

    // The line without its comment.
    const std::string& written() const { return written_; }
    bool empty() const { return next_ == words_.size(); }
    void expectEnd() const;

    // Takes the next word only if it is this one.
    bool skip(std::string_view keyword);
    void expect(std::string_view keyword);
    bool numberIsNext() const;

    // `wanted` names the word in the message.
    Word word(std::string_view wanted);
    double number(std::string_view wanted);  // within the range of a float
    double amount(std::string_view wanted);  // not negative
    int whole(std::string_view wanted, int least = 0);
    Value value();

    // About the word that was taken last.
    [[noreturn]] void refuse(std::string_view wanted) const;

private:
    std::string written_;
    std::vector<Word> words_;
    std::size_t next_ = 0;
};

}  // namespace gloam::drive
