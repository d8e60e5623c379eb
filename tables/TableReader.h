#pragma once
// TableReader: opens one table file, reads it row by row and releases it.
// The file: UTF-8 (a leading byte-order mark ignored), lines ending at LF, CR LF or CR, no
// header, cells cut at every comma with no quoting and no trimming; the table ends at the end of
// the text or at the first empty line. A reader lives for one load.
//
//   TableReader reader;
//   if (!reader.Open("TBL", "StringTip")) return false;
//   std::vector<std::string_view> cells;
//   while (reader.ReadLine(cells)) {
//       TableRow row(reader, cells);
//       ... row.Int(0), row.Text(1) ...
//   }
//   reader.Close();
#include "engine/core/Asset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TableReader {
public:
    // A UTF-8 line reader over a whole text: LF, CR LF and CR end a line; a byte-order mark at
    // the start is skipped; a final line break adds no line. Not copied or moved: a reader over
    // its own text points into it.
    class TextReader {
    public:
        explicit TextReader(std::string text);
        TextReader(const TextReader&) = delete;
        TextReader& operator=(const TextReader&) = delete;
        // A reader over bytes it does not own: they must outlive it.
        static std::unique_ptr<TextReader> Over(std::string_view text);

        // False at the end of the text.
        bool ReadLine(std::string& line);
        // The line as a view into the text, valid while the reader lives.
        bool ReadLine(std::string_view& line);
        bool AtEnd() const { return pos_ >= text_.size(); }

    private:
        struct View {};
        TextReader(View, std::string_view text);
        void Start();
        // The position of the next `c` at or after pos_, the text's size when none.
        size_t Next(char c) const;

        std::string owned_;
        std::string_view text_;
        size_t pos_ = 0;
        // The next LF and CR at or after pos_, each searched again only once passed.
        size_t nextLF_ = 0;
        size_t nextCR_ = 0;
    };

    TableReader() = default;
    ~TableReader() { Close(); }
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    // The text asset `file` of resource type TBL through the asset manager (a bundle copy first,
    // then the built-in "TBL/<file>"). Missing: the error line
    // "Table open falied! >> file : {path}/{file}" and false.
    bool Open(const std::string& path, const std::string& file);
    // The built-in text resource `path` itself (no folder added): the application text list.
    bool Open(const std::string& path);
    // Adopts an open text reader. Empty key: true; otherwise true when the next line contains
    // the key. No table uses this form.
    bool Open(std::unique_ptr<TextReader> reader, const std::string& key);

    // The next row cut at commas; false (cells empty) with no reader, at the end, or at the
    // first empty line. The views point into the reader's text: valid until it closes.
    bool ReadLine(std::vector<std::string_view>& cells);
    // The same cut into strings, reused from row to row.
    bool ReadLine(std::vector<std::string>& cells);
    // The raw next line; false with no reader, at the end, or when the line is empty.
    bool ReadLine(std::string& line);
    // Reads the first line: "Ver." and an int gives that version and true; any other line puts
    // the reader back to the start (that line is the first row again), version 0 and false.
    // "Ver." with a rest that is not one int cell throws TableException.
    bool ReadVersion(int& version);
    // Releases the text; a second call does nothing.
    void Close();

    bool IsOpen() const { return sr_ != nullptr; }
    // For row error messages: "TBL/UIString" and the number (from 1) of the last line read.
    const std::string& source() const { return source_; }
    int lineNumber() const { return lineNumber_; }

private:
    // Reads the asset's bytes in place until Close, which unloads a mounted file's text.
    bool Adopt(engine::Ref<engine::TextAsset> asset, std::string source);
    // The next line as a view; false with no reader, at the end, or when the line is empty.
    bool NextLine(std::string_view& line);
    // A text reader over the asset's bytes, from their start; none once the asset is gone.
    std::unique_ptr<TextReader> OverBytes() const;

    engine::Ref<engine::TextAsset> ms_;
    std::unique_ptr<TextReader> sr_;
    std::string source_;
    int lineNumber_ = 0;
};
