#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gloam {

// A folder that exists for as long as this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& file, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

}  // namespace gloam
