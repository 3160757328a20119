/*
 * Makes a uniquely named folder in the system's temporary directory, writes files into it and
 * deletes it with its contents at the end.
 */
#include "harness/temporary_folder.h"

#include <cstdlib>
#include <fstream>

namespace gloam {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "gloam-test-XXXXXX";
    // mkdtemp puts the real name into pattern itself, in place of the X's.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TemporaryFolder::write(const std::string& file, std::string_view bytes) const {
    std::filesystem::create_directories((path_ / file).parent_path());
    std::ofstream(path_ / file, std::ios::binary) << bytes;
}

}  // namespace gloam
