/*
 * Reads the current SQLite row through a column index that each successful value read moves on by
 * one, so values come out in column order. Without a row, numbers read as 0 and strings as empty,
 * and the index stays put.
 */
#include "app/DataBaseReader.h"

#include "app/DataBase.h"

#include <sqlite3.h>

namespace Vark::DB {

sqlite3_stmt* DataBaseReader::Row() const { return reader ? reader->OnRow() : nullptr; }

bool DataBaseReader::NextRecord() {
    index_ = 0;
    return reader && reader->Next();
}

bool DataBaseReader::ReadBoolean() { return ReadInt64() != 0; }
// The narrower reads keep only the low bits of the 64-bit value: a stored 300 reads as 44 here.
uint8_t DataBaseReader::ReadByte() { return static_cast<uint8_t>(ReadInt64()); }
int16_t DataBaseReader::ReadInt16() { return static_cast<int16_t>(ReadInt64()); }
int32_t DataBaseReader::ReadInt32() { return static_cast<int32_t>(ReadInt64()); }

int64_t DataBaseReader::ReadInt64() {
    sqlite3_stmt* row = Row();
    return row ? sqlite3_column_int64(row, index_++) : 0;
}

float DataBaseReader::ReadFloat() { return static_cast<float>(ReadDouble()); }

double DataBaseReader::ReadDouble() {
    sqlite3_stmt* row = Row();
    return row ? sqlite3_column_double(row, index_++) : 0.0;
}

std::string DataBaseReader::ReadString() {
    sqlite3_stmt* row = Row();
    if (!row) return {};
    // The stored bytes with their length: a text or blob may hold zero bytes.
    const int column = index_++;
    // The text call comes before the byte count because it may convert the value, and the count
    // must be that of the converted text.
    const unsigned char* text = sqlite3_column_text(row, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(row, column)));
}

std::string DataBaseReader::ReadName() const {
    // Names come from the statement and not from a row, so they can be read before the first
    // NextRecord.
    sqlite3_stmt* statement = reader ? reader->Statement() : nullptr;
    if (!statement) return {};
    const char* name = sqlite3_column_name(statement, index_);
    return name ? name : std::string();
}

int DataBaseReader::GetReadCount() const {
    sqlite3_stmt* statement = reader ? reader->Statement() : nullptr;
    return statement ? sqlite3_column_count(statement) : 0;
}

} // namespace Vark::DB
