#include "engine/base/log.h"

#include <iostream>

#include "engine/base/text.h"

namespace gloam {

// Lines quote names and texts from content and from files, which must not be able to write a line of their
// own or take the terminal over.
void Log::toStandardError(Level level, std::string_view line) {
    if (level == Level::Warning) std::cerr << "warning: ";
    if (level == Level::Error) std::cerr << "error: ";
    std::cerr << oneLine(line) << '\n';
}

void Log::warning(const std::string& line) {
    if (!written_.insert(line).second) return;
    ++warnings_;
    sink_(Level::Warning, line);
}

void Log::error(const std::string& line) {
    if (!written_.insert(line).second) return;
    ++errors_;
    sink_(Level::Error, line);
}

}  // namespace gloam
