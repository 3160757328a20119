#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace gloam {

// The game's log. A warning or an error is written once, however often it recurs.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view line)>;

    static void toStandardError(Level level, std::string_view line);

    explicit Log(Sink sink = toStandardError) : sink_(std::move(sink)) {}

    void info(std::string_view line) { sink_(Level::Info, line); }
    void warning(const std::string& line);
    void error(const std::string& line);

    int warnings() const { return warnings_; }
    int errors() const { return errors_; }

private:
    Sink sink_;
    std::unordered_set<std::string> written_;
    int warnings_ = 0;
    int errors_ = 0;
};

}  // namespace gloam
