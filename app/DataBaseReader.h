#pragma once
// The result rows of one database command, read column by column.
#include <cstdint>
#include <string>

struct sqlite3_stmt;

namespace Vark::DB {

class DataBaseResult;

class DataBaseReader {
public:
    explicit DataBaseReader(DataBaseResult* reader) : reader(reader) {}

    bool isOK() const { return reader != nullptr; }
    // Moves to the next row and back to column 0; false at the end or without a reader.
    bool NextRecord();
    void NextValue() { ++index_; }
    bool ReadBoolean();
    uint8_t ReadByte();
    int16_t ReadInt16();
    int32_t ReadInt32();
    int64_t ReadInt64();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    // The column name at the index, without moving on.
    std::string ReadName() const;
    int GetReadCount() const;

private:
    // The query result being read, owned by the caller; none without a result.
    DataBaseResult* reader;
    int index_ = 0;
    sqlite3_stmt* Row() const;
};

} // namespace Vark::DB
