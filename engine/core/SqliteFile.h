#pragma once
// A look at a SQLite database file from outside, before SQLite opens it (which may add files
// beside it): its header's magic, page size and page count against the file's length. Finds a
// file cut short or overwritten; damage inside the pages is left to SQLite's own check.
#include <string>

namespace engine {

struct SqliteFileState {
    enum class Kind { Missing, Empty, Whole, Damaged };
    Kind kind = Kind::Missing;
    std::string reason;  // Damaged: what is wrong, e.g. "4096 bytes, its header counts 56 pages of 4096"
};

SqliteFileState InspectSqliteFile(const std::string& path);

} // namespace engine
