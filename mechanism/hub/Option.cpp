/*
 * Fills a map of switches from a line-based text resource and answers lookups from it. Loading
 * opens the text as a string stream held in sr, reads it line by line into the map, then drops the
 * stream. The map is cleared only in Initialize, so a direct LoadData adds to what is already set.
 */
#include "mechanism/hub/Option.h"

#include "app/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Format.h"
#include "engine/core/Fs.h"
#include "engine/core/Resources.h"

namespace Vark::Mechanism {

void Option::Initialize() {
    dic_CatchFlag.clear();
    LoadData();
}

void Option::LoadData() {
    if (!FindFolder()) return;
    if (!OpenFile(FilePath)) return;
    std::string line;
    while (ReadLine(line)) {
        // Only the members of the flag set, by name or by number.
        const std::optional<int64_t> value =
            engine::EnumTableOf<Flag>().Parse(line, static_cast<int64_t>(Flag::None), static_cast<int64_t>(Flag::Max));
        if (!value) {
            Vark::Log::Warning("[Option]", "unknown flag \"{0}\" skipped", line);
            continue;
        }
        AddFlag(static_cast<Flag>(*value), true);
    }
    CloseFile();
}

void Option::AddFlag(Flag flag, bool value) { dic_CatchFlag[flag] = value; }

// Uses find because operator[] would insert a missing flag and cannot be called on a const map.
bool Option::GetFlag(Flag flag) const {
    auto it = dic_CatchFlag.find(flag);
    return it != dic_CatchFlag.end() && it->second;
}

bool Option::FindFolder() {
    const std::string path =
        engine::Format("{0}/{1}/{2}/{3}", engine::Application::DataPath(), "Resource_InBuild", "Resources", FolderName);
    return engine::Fs::DirectoryExists(path);
}

bool Option::OpenFile(const std::string& path) {
    engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) return false;
    sr = std::make_unique<std::istringstream>(asset->Text());
    return true;
}

// The '\r' goes before the empty test, so a blank line in a CRLF text ends the load just as a bare
// one does; "5\r" comes back as "5".
bool Option::ReadLine(std::string& text) {
    text.clear();
    if (!sr || !std::getline(*sr, text)) return false;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return !text.empty();
}

bool Option::CloseFile() {
    sr.reset();
    return true;
}

void Option::Additional_Set_Flag() {
    for (int flag = 0; flag < static_cast<int>(Flag::Max); ++flag) (void)GetFlag(static_cast<Flag>(flag));
}

} // namespace Vark::Mechanism
