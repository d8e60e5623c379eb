#include "engine/core/Fs.h"

#include "engine/core/Exception.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw IoException(what + " '" + path + "': " + std::strerror(error));
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, const std::error_code& error) {
    throw IoException(what + " '" + path + "': " + error.message());
}

// Closes the descriptor on every path out of a function.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return fd_; }
    int Release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

FileHandle OpenForWrite(const std::string& path, int extraFlags) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | extraFlags, 0644);
    if (fd < 0) Fail("Could not open file for writing", path, errno);
    return FileHandle(fd);
}

void WriteFully(int fd, const uint8_t* data, size_t size, const std::string& path) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail("Could not write file", path, errno);
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
}

void CloseChecked(FileHandle& file, const std::string& path) {
    if (::close(file.Release()) != 0) Fail("Could not write file", path, errno);
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size, int modeFlags) {
    FileHandle file = OpenForWrite(path, modeFlags);
    WriteFully(file.Get(), data, size, path);
    CloseChecked(file, path);
}

const uint8_t* TextData(const std::string& text) { return reinterpret_cast<const uint8_t*>(text.data()); }

} // namespace

bool Fs::FileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

bool Fs::DirectoryExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

void Fs::CreateDirectory(const std::string& path) {
    if (path.empty()) throw IoException("Could not create directory '': empty path");
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Fail("Could not create directory", path, error);
    if (!DirectoryExists(path)) Fail("Could not create directory", path, ENOTDIR);
}

void Fs::DeleteDirectory(const std::string& path, bool recursive) {
    if (!DirectoryExists(path)) Fail("Could not delete directory", path, ENOENT);
    std::error_code error;
    if (recursive)
        fs::remove_all(path, error);
    else
        fs::remove(path, error);
    if (error) Fail("Could not delete directory", path, error);
}

void Fs::CopyFile(const std::string& source, const std::string& destination, bool overwrite) {
    if (!FileExists(source)) Fail("Could not copy file", source, ENOENT);
    std::error_code error;
    if (!overwrite && fs::exists(destination, error)) Fail("Could not copy file to", destination, EEXIST);
    fs::copy_file(source, destination, fs::copy_options::overwrite_existing, error);
    if (error) Fail("Could not copy file to", destination, error);
}

std::vector<uint8_t> Fs::ReadAllBytes(const std::string& path) {
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) Fail("Could not open file", path, errno);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) Fail("Could not read file", path, errno);
    if (S_ISDIR(info.st_mode)) Fail("Could not read file", path, EISDIR);
    // Read in place at the size the file has, growing only for a file that grew meanwhile.
    std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size > 0 ? info.st_size : 0) + 1);
    size_t size = 0;
    for (;;) {
        if (size == bytes.size()) bytes.resize(bytes.size() * 2);
        ssize_t got = ::read(file.Get(), bytes.data() + size, bytes.size() - size);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail("Could not read file", path, errno);
        }
        if (got == 0) break;
        size += static_cast<size_t>(got);
    }
    bytes.resize(size);
    return bytes;
}

std::string Fs::ReadAllText(const std::string& path) {
    std::vector<uint8_t> bytes = ReadAllBytes(path);
    size_t start = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
}

void Fs::WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    WriteFile(path, bytes.data(), bytes.size(), O_TRUNC);
}

void Fs::WriteAllText(const std::string& path, const std::string& text) {
    WriteFile(path, TextData(text), text.size(), O_TRUNC);
}

void Fs::AppendAllText(const std::string& path, const std::string& text) {
    WriteFile(path, TextData(text), text.size(), O_APPEND);
}

void Fs::WriteAllBytesAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temp = path + ".tmp";
    try {
        FileHandle file = OpenForWrite(temp, O_TRUNC);
        WriteFully(file.Get(), bytes.data(), bytes.size(), temp);
        if (::fsync(file.Get()) != 0) Fail("Could not write file", temp, errno);
        CloseChecked(file, temp);
        if (::rename(temp.c_str(), path.c_str()) != 0) Fail("Could not replace file", path, errno);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    std::string folder = fs::path(path).parent_path().string();
    FileHandle dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
}

std::vector<std::string> Fs::ListFiles(const std::string& folder, bool recursive) {
    if (!DirectoryExists(folder)) Fail("Could not list directory", folder, ENOENT);
    std::vector<std::string> files;
    std::error_code error;
    auto add = [&](const fs::directory_entry& entry) {
        std::error_code typeError;
        if (entry.is_regular_file(typeError)) files.push_back(entry.path().generic_string());
    };
    if (recursive) {
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            add(*it);
    } else {
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) add(*it);
    }
    if (error) Fail("Could not list directory", folder, error);
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace engine
