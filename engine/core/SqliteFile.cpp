/*
 * Judges a database file by its length and its first 100 bytes, without opening it through SQLite.
 * The checks run from cheap to detailed, and the first that fails decides the result; each later
 * one relies on those before it.
 */
#include "engine/core/SqliteFile.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

// Most significant byte first: the bytes 0x10 0x00 give 0x1000, which is 4096.
uint32_t BigEndian(const std::array<unsigned char, 100>& header, size_t at, size_t bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < bytes; ++i) value = (value << 8) | header[at + i];
    return value;
}

SqliteFileState Damaged(std::string reason) { return {SqliteFileState::Kind::Damaged, std::move(reason)}; }

} // namespace

SqliteFileState InspectSqliteFile(const std::string& path) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) return {};
    if (!std::filesystem::is_regular_file(status)) return Damaged("not a regular file");
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return Damaged("its size cannot be read: " + ec.message());
    if (size == 0) return {SqliteFileState::Kind::Empty, ""};
    if (size < 100) return Damaged(std::to_string(size) + " bytes, shorter than a database header");
    std::array<unsigned char, 100> header{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size()))
        return Damaged(std::string("its header cannot be read: ") + std::strerror(errno));
    // Sixteen bytes are compared: the fifteen visible characters and the terminating zero, which
    // is part of the magic.
    if (std::memcmp(header.data(), "SQLite format 3", 16) != 0) return Damaged("no database header");
    uint32_t pageSize = BigEndian(header, 16, 2);
    // 65536 does not fit the two-byte field, so the format stores it as 1.
    if (pageSize == 1) pageSize = 65536;
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 5000 & 4999
    // is not.
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return Damaged("its header names no valid page size");
    if (size % pageSize != 0)
        return Damaged(std::to_string(size) + " bytes, not whole pages of " + std::to_string(pageSize));
    // The page count is current when the change counter matches its "valid for" copy.
    const uint32_t pages = BigEndian(header, 28, 4);
    // A count of zero or a stale one is not held against the file. A file longer than its count
    // passes; only a shorter one is damaged. The product is taken in the wider type, since pages
    // times page size can exceed 32 bits.
    if (pages != 0 && BigEndian(header, 24, 4) == BigEndian(header, 92, 4) &&
        size < static_cast<uintmax_t>(pages) * pageSize)
        return Damaged(std::to_string(size) + " bytes, its header counts " + std::to_string(pages) + " pages of " +
                       std::to_string(pageSize));
    return {SqliteFileState::Kind::Whole, ""};
}

} // namespace engine
