#pragma once
// Files and folders. Paths use "/"; every failure throws IoException naming the path.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Fs {
public:
    static bool FileExists(const std::string& path);
    static bool DirectoryExists(const std::string& path);
    // Creates the folder and its missing parents; an existing folder is fine.
    static void CreateDirectory(const std::string& path);
    // Without `recursive` only an empty folder is deleted.
    static void DeleteDirectory(const std::string& path, bool recursive);
    static void CopyFile(const std::string& source, const std::string& destination, bool overwrite);

    static std::vector<uint8_t> ReadAllBytes(const std::string& path);
    // UTF-8; a leading byte-order mark is skipped.
    static std::string ReadAllText(const std::string& path);
    static void WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes);
    // UTF-8, no byte-order mark.
    static void WriteAllText(const std::string& path, const std::string& text);
    static void AppendAllText(const std::string& path, const std::string& text);
    // Writes "<path>.tmp", syncs it to disk, then renames it over path: a write broken off
    // half-way leaves the old file intact.
    static void WriteAllBytesAtomic(const std::string& path, const std::vector<uint8_t>& bytes);

    // Files (not folders) under folder, as "folder/sub/name", sorted.
    static std::vector<std::string> ListFiles(const std::string& folder, bool recursive);
};

} // namespace engine
