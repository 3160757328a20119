/*
 * Splits a script line into words up front, then hands them out through a cursor, `next_`, that
 * only moves forward. All the lexing happens in the constructor, so an unclosed string or a bad
 * escape throws before any word is taken. The typed readers build on `word`, and complain through
 * `refuse` once the cursor has passed the word at fault.
 */
#include "drive/words.h"

#include <fmt/core.h>

#include <limits>

#include "engine/base/text.h"

namespace gloam::drive {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

char takeCharacter(std::string_view& rest) {
    if (rest.empty()) throw Problem("a string is not closed");
    const char first = rest.front();
    rest.remove_prefix(1);
    return first;
}

// From just past the opening quote to just past the closing one.
void takeString(std::string_view& rest, std::string& text) {
    for (char c; (c = takeCharacter(rest)) != '"'; text += c) {
        // `continue` still runs `text += c`, so an escaped quote is appended without being tested
        // as the closing one.
        if (c != '\\') continue;
        c = takeCharacter(rest);
        if (c != 'n' && c != '"' && c != '\\') throw Problem(R"(a string may only escape \n, \" and \\)");
        if (c == 'n') c = '\n';
    }
}

}  // namespace

Words::Words(std::string_view line) {
    std::string_view rest = line;
    for (bool inWord = false; !rest.empty() && rest.front() != '#';) {
        const char c = takeCharacter(rest);
        // Only a blank ends a word, so `a"b c"d` is the one word `ab cd`, unquoted because it
        // begins with `a`. `""` makes an empty word.
        if (!inWord && !isBlank(c)) words_.push_back({"", c == '"'});
        inWord = !isBlank(c);
        if (c == '"') {
            takeString(rest, words_.back().text);
        } else if (inWord) {
            words_.back().text += c;
        }
    }
    written_ = trimmed(line.substr(0, line.size() - rest.size()));
}

void Words::expectEnd() const {
    if (!empty()) throw Problem(fmt::format("expected the end of the line, not '{}'", words_[next_].text));
}

bool Words::skip(std::string_view keyword) {
    if (empty() || words_[next_].quoted || words_[next_].text != keyword) return false;
    ++next_;
    return true;
}

void Words::expect(std::string_view keyword) {
    const std::string wanted = fmt::format("'{}'", keyword);
    // Unlike `skip`, this also accepts the keyword in quotes.
    if (word(wanted).text != keyword) refuse(wanted);
}

bool Words::numberIsNext() const {
    return !empty() && !words_[next_].quoted && parseNumber(words_[next_].text);
}

Words::Word Words::word(std::string_view wanted) {
    if (empty()) throw Problem(fmt::format("expected {} before the end of the line", wanted));
    return words_[next_++];
}

double Words::number(std::string_view wanted) {
    // Asked before `word` moves the cursor on, since it looks at the next word.
    const bool isNumber = numberIsNext();
    const Word taken = word(wanted);
    const double parsed = parseNumber(taken.text).value_or(0);
    if (!isNumber || std::abs(parsed) > std::numeric_limits<float>::max()) refuse(wanted);
    return parsed;
}

double Words::amount(std::string_view wanted) {
    const double taken = number(wanted);
    if (taken < 0) refuse(wanted);
    return taken;
}

int Words::whole(std::string_view wanted, int least) {
    const double taken = number(wanted);
    // 2.5 is refused, as it truncates to 2.
    if (taken < least || taken != truncated(taken)) refuse(wanted);
    return truncated(taken);
}

Value Words::value() {
    constexpr std::string_view kWanted = "a number, true, false, none or a string in double quotes";
    if (numberIsNext()) return number(kWanted);
    if (skip("true")) return true;
    if (skip("false")) return false;
    if (skip("none")) return {};
    const Word taken = word(kWanted);
    // A quoted "true" or "12" gets past the tests above and stays a string; a bare unknown word is
    // refused.
    if (!taken.quoted) refuse(kWanted);
    return taken.text;
}

void Words::refuse(std::string_view wanted) const {
    // Needs a word already taken, or the index would wrap below zero.
    throw Problem(fmt::format("expected {}, not '{}'", wanted, words_[next_ - 1].text));
}

}  // namespace gloam::drive
