#include "tables/TableReader.h"

#include "app/AssetManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "tables/TableException.h"

TableReader::TextReader::TextReader(std::string text) : text_(std::move(text)) {
    if (text_.size() >= 3 && static_cast<unsigned char>(text_[0]) == 0xEF &&
        static_cast<unsigned char>(text_[1]) == 0xBB && static_cast<unsigned char>(text_[2]) == 0xBF)
        pos_ = 3;
}

bool TableReader::TextReader::ReadLine(std::string& line) {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find_first_of("\r\n", pos_);
    if (end == std::string::npos) {
        line = text_.substr(pos_);
        pos_ = text_.size();
        return true;
    }
    line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return true;
}

bool TableReader::Open(const std::string& path, const std::string& file) {
    Close();
    engine::Ref<engine::TextAsset> asset =
        AssetManager::Inst().LoadAssetRes<engine::TextAsset>(RESOURCE_TYPE::TBL, "", file);
    if (!asset) {
        engine::Log::Error(engine::Format("Table open falied! >> file : {0}/{1}", path, file));
        return false;
    }
    return Adopt(asset->Bytes(), path + "/" + file);
}

bool TableReader::Open(const std::string& path) {
    Close();
    engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) {
        engine::Log::Error(engine::Format("Table open falied! >> file : {0}", path));
        return false;
    }
    return Adopt(asset->Bytes(), path);
}

bool TableReader::Open(std::unique_ptr<TextReader> reader, const std::string& key) {
    Close();
    if (!reader) return false;
    sr_ = std::move(reader);
    source_ = "reader";
    if (key.empty()) return true;
    std::string line;
    if (!sr_->ReadLine(line)) return false;
    ++lineNumber_;
    return engine::Contains(line, key);
}

bool TableReader::Adopt(const std::vector<uint8_t>& bytes, std::string source) {
    ms_ = bytes;
    sr_ = std::make_unique<TextReader>(std::string(ms_->begin(), ms_->end()));
    source_ = std::move(source);
    lineNumber_ = 0;
    return true;
}

bool TableReader::ReadLine(std::vector<std::string>& cells) {
    cells.clear();
    std::string line;
    if (!ReadLine(line)) return false;
    cells = engine::Split(line, ',');
    return true;
}

bool TableReader::ReadLine(std::string& line) {
    line.clear();
    if (!sr_ || !sr_->ReadLine(line)) return false;
    ++lineNumber_;
    return !line.empty();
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
    if (ms_) sr_ = std::make_unique<TextReader>(std::string(ms_->begin(), ms_->end()));
    lineNumber_ = 0;
    return false;
}

void TableReader::Close() {
    sr_.reset();
    ms_.reset();
}
