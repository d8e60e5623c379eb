/*
 * Creates a uniquely named directory and removes its whole tree when the object goes.
 */
#include "engine/testing/TempFolder.h"

#include "engine/core/Exception.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace engine {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "engine-XXXXXX").string();
    // mkdtemp writes the final name into this buffer, so it needs a writable, terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw IoException("Could not create a temporary folder '" + pattern + "'");
    path_ = buffer.data();
}

TempFolder::~TempFolder() {
    // Taking the error code keeps a failed removal from throwing in the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

} // namespace engine
