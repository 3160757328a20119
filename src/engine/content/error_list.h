#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace gloam {

// The errors that one load finds, each once and in the order found. Every one is kept, but a file shows
// at most a screenful of them and then a line that counts the rest.
class ErrorList {
public:
    static constexpr std::size_t kMostShownPerFile = 40;

    // `error` begins with the name of its file, `file`, which is empty for an error of no file.
    void add(std::string_view file, std::string error);
    // Everything that the other has found, as if found here.
    void add(const ErrorList& other);

    bool empty() const { return shown_.empty(); }
    // What to show: the errors of each file up to its most, and in place of the rest one line that counts
    // them.
    const std::vector<std::string>& shown() const { return shown_; }

private:
    struct Found {
        std::string error;
        std::size_t fileLength;
    };
    struct File {
        std::size_t found = 0;
        std::size_t countLine = 0;  // the index in shown_ of the line that counts the rest
    };

    std::deque<Found> found_;  // which stay in place, for seen_ to point into
    std::unordered_set<std::string_view> seen_;
    std::unordered_map<std::string, File> files_;
    std::vector<std::string> shown_;
};

}  // namespace gloam
