#pragma once
// A fresh folder under the system's temporary folder, deleted with everything in it at
// destruction.
#include <string>

namespace engine {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // "<folder>/<relative>"
    std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

private:
    std::string path_;
};

} // namespace engine
