/*
 * Turns the bytes of one text asset into rows of cells without copying the text. Open takes the
 * asset, Adopt keeps it in ms_ and lays a TextReader over its bytes, and the ReadLine forms pull
 * lines through NextLine, which counts them and treats an empty one as the end. ReadVersion
 * belongs before the first row, since it may start the text again. Cells handed out as views die
 * with Close, which drops the reader and then the asset.
 */
#include "tables/TableReader.h"

#include "app/AssetManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "tables/TableException.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// The first comma in [at, end), or end. Cells are short, so eight bytes are tested at a time
// rather than calling a library search per cell.
const char* NextComma(const char* at, const char* end) {
    // A comma byte becomes 0 in x, and taking 1 from it sets its high bit. In "12,345,6" the
    // lowest flag is bit 23, and 23 >> 3 gives offset 2. A '-' right after a comma is flagged
    // falsely: it is 0x01 in x and the borrow turns it into 0xFF, which is why the lowest flag
    // alone is used.
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t kOnes = 0x0101010101010101ull;
        constexpr uint64_t kHighs = 0x8080808080808080ull;
        constexpr uint64_t kCommas = kOnes * static_cast<uint64_t>(',');
        for (; end - at >= 8; at += 8) {
            uint64_t word;
            std::memcpy(&word, at, sizeof word);
            const uint64_t x = word ^ kCommas;
            // The lowest byte flagged is the first comma; flags above it may be false.
            const uint64_t found = (x - kOnes) & ~x & kHighs;
            if (found) return at + (std::countr_zero(found) >> 3);
        }
    }
    while (at != end && *at != ',') ++at;
    return at;
}

} // namespace

// text_ views owned_, not the argument, so owned_ must stay declared before text_ in the class:
// members are initialised in that order.
TableReader::TextReader::TextReader(std::string text) : owned_(std::move(text)), text_(owned_) { Start(); }

TableReader::TextReader::TextReader(View, std::string_view text) : text_(text) { Start(); }

std::unique_ptr<TableReader::TextReader> TableReader::TextReader::Over(std::string_view text) {
    return std::unique_ptr<TextReader>(new TextReader(View{}, text));
}

void TableReader::TextReader::Start() {
    if (text_.size() >= 3 && static_cast<unsigned char>(text_[0]) == 0xEF &&
        static_cast<unsigned char>(text_[1]) == 0xBB && static_cast<unsigned char>(text_[2]) == 0xBF)
        pos_ = 3;
    nextLF_ = Next('\n');
    nextCR_ = Next('\r');
}

size_t TableReader::TextReader::Next(char c) const {
    if (pos_ >= text_.size()) return text_.size();
    const void* at = std::memchr(text_.data() + pos_, c, text_.size() - pos_);
    return at ? static_cast<size_t>(static_cast<const char*>(at) - text_.data()) : text_.size();
}

bool TableReader::TextReader::ReadLine(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    // A text with LF endings alone keeps nextCR_ at its size, so the search for CR runs once and
    // not once a line.
    if (nextLF_ < pos_) nextLF_ = Next('\n');
    if (nextCR_ < pos_) nextCR_ = Next('\r');
    const size_t end = std::min(nextLF_, nextCR_);
    line = text_.substr(pos_, end - pos_);
    if (end == text_.size()) {
        pos_ = end;
        return true;
    }
    pos_ = end + 1;
    // For "ab\r\ncd" the line ends at 2, pos_ goes to 3 and this step moves it to 4. Without it
    // the LF would read as an empty line, which ends a table.
    if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return true;
}

bool TableReader::TextReader::ReadLine(std::string& line) {
    std::string_view view;
    if (!ReadLine(view)) return false;
    line.assign(view);
    return true;
}

bool TableReader::Open(const std::string& path, const std::string& file) {
    // Closed before the load, so a failed open leaves no reader and ReadLine then gives false.
    Close();
    engine::Ref<engine::TextAsset> asset =
        AssetManager::Inst().LoadAssetRes<engine::TextAsset>(RESOURCE_TYPE::TBL, "", file);
    if (!asset) {
        engine::Log::Error(engine::Format("Table open falied! >> file : {0}/{1}", path, file));
        return false;
    }
    return Adopt(asset, path + "/" + file);
}

bool TableReader::Open(const std::string& path) {
    Close();
    engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) {
        engine::Log::Error(engine::Format("Table open falied! >> file : {0}", path));
        return false;
    }
    return Adopt(asset, path);
}

bool TableReader::Open(std::unique_ptr<TextReader> reader, const std::string& key) {
    Close();
    if (!reader) return false;
    sr_ = std::move(reader);
    source_ = "reader";
    if (key.empty()) return true;
    std::string line;
    // The key check uses up this line whether it matches or not; rows start at the one after it.
    if (!sr_->ReadLine(line)) return false;
    ++lineNumber_;
    return engine::Contains(line, key);
}

bool TableReader::Adopt(engine::Ref<engine::TextAsset> asset, std::string source) {
    ms_ = std::move(asset);
    // ms_ has to be set first, as OverBytes views its bytes and gives no reader while it is null.
    sr_ = OverBytes();
    source_ = std::move(source);
    lineNumber_ = 0;
    return true;
}

std::unique_ptr<TableReader::TextReader> TableReader::OverBytes() const {
    if (!ms_) return nullptr;
    const std::vector<uint8_t>& bytes = ms_->Bytes();
    return TextReader::Over(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool TableReader::NextLine(std::string_view& line) {
    line = {};
    if (!sr_ || !sr_->ReadLine(line)) return false;
    ++lineNumber_;
    return !line.empty();
}

bool TableReader::ReadLine(std::vector<std::string_view>& cells) {
    std::string_view line;
    cells.clear();
    if (!NextLine(line)) return false;
    const char* const data = line.data();
    const size_t size = line.size();
    size_t start = 0, at = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Eight bytes at a time, every comma of a word at once: the high bit of each byte that
        // is a comma, exactly (no borrow runs into the next byte).
        constexpr uint64_t kLows = 0x7F7F7F7F7F7F7F7Full;
        constexpr uint64_t kCommas = 0x0101010101010101ull * static_cast<uint64_t>(',');
        for (; size - at >= 8; at += 8) {
            uint64_t word;
            std::memcpy(&word, data + at, sizeof word);
            const uint64_t x = word ^ kCommas;
            // Adding 0x7F to the low seven bits sets the high bit unless they are all 0, and the
            // sum stays at or below 0xFE, so nothing carries over. A comma (0) ends as 0x80 and a
            // '-' (0x01) as 0. The flags must be exact here because the loop below uses them all.
            uint64_t commas = ~(((x & kLows) + kLows) | x | kLows);
            // Clears the lowest flag after each cell. "1,,23,45" has commas at 1, 2 and 5, giving
            // "1", "" and "23", with start left at 6 for the tail.
            for (; commas != 0; commas &= commas - 1) {
                const size_t comma = at + static_cast<size_t>(std::countr_zero(commas) >> 3);
                cells.emplace_back(data + start, comma - start);
                start = comma + 1;
            }
        }
    }
    for (; at < size; ++at)
        if (data[at] == ',') {
            cells.emplace_back(data + start, at - start);
            start = at + 1;
        }
    // The text after the last comma is a cell too, so "1,2," gives three cells, the last one
    // empty.
    cells.emplace_back(data + start, size - start);
    return true;
}

bool TableReader::ReadLine(std::vector<std::string>& cells) {
    std::string_view line;
    if (!NextLine(line)) {
        cells.clear();
        return false;
    }
    // Cut at every comma into the strings already there, so a table's rows reuse them.
    const char* const end = line.data() + line.size();
    size_t count = 0;
    for (const char* start = line.data();; ++count) {
        const char* const comma = NextComma(start, end);
        if (count < cells.size())
            cells[count].assign(start, static_cast<size_t>(comma - start));
        else
            cells.emplace_back(start, static_cast<size_t>(comma - start));
        if (comma == end) break;
        start = comma + 1;
    }
    // count is the index of the last cell here. After a row of five cells, "a,b" leaves it at 1,
    // and the resize to 2 drops the three old strings.
    cells.resize(count + 1);
    return true;
}

bool TableReader::ReadLine(std::string& line) {
    std::string_view view;
    const bool row = NextLine(view);
    line.assign(view);
    return row;
}

bool TableReader::ReadVersion(int& version) {
    version = 0;
    if (!sr_) return false;
    std::string line;
    if (!sr_->ReadLine(line)) return false;
    ++lineNumber_;
    if (line.compare(0, 4, "Ver.") == 0) {
        std::string rest = line.substr(4);
        try {
            // Thrown inside the try so that the handler below adds the source and line: "Ver.12"
            // gives 12, while "Ver.1,0" ends as a TableException.
            if (rest.find(',') != std::string::npos) throw engine::FormatException("a version line holds one int cell");
            version = engine::ParseInt32(rest);
        } catch (const engine::Exception& failure) {
            throw TableException(engine::Format("[TBL] {0} line {1}: bad version line '{2}': {3}", source_,
                                                lineNumber_, line, failure.Message()),
                                 failure);
        }
        return true;
    }
    // Back to the start: a new text reader over the kept bytes.
    if (ms_) sr_ = OverBytes();
    lineNumber_ = 0;
    return false;
}

void TableReader::Close() {
    // The reader goes before the asset because it may view the asset's bytes.
    sr_.reset();
    // A table file is read once a load: its text is not kept after the rows are built.
    if (ms_) engine::Resources::UnloadAsset(ms_);
    ms_ = nullptr;
}
