// The table classes (tables/*TBL) each reading a TBL/ file given as input, the other tables
// loaded from the shipped set. A leading byte picks the table; the rest replaces the first file
// it opens. A load either takes the text or fails with TableException, which names the file
// (or, for a file it cannot use, returns false with an error line): never another failure, a
// crash or a sanitizer report. The table is dropped again after each input.
// Slow: about 65 inputs/s in the sanitizer replay (70% of it in dladdr): most mutated files fail
// a row, and every engine exception on the way symbolizes its stack trace when made; the start
// loads every shipped table once (about 2 s).
#include "engine/core/Asset.h"
#include "engine/core/Exception.h"
#include "engine/core/Resources.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "tables/TableException.h"
#include "tables/TableManager.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Mapped {
    ITable* table;
    std::string file;
};

void PutTable(const std::string& file, std::string text) {
    engine::Resources::Register("TBL/" + file, std::make_unique<engine::TextAsset>(file, std::move(text)));
}

// Every registered table with the first TBL file it opens: found by standing an asset of another
// type at every file's path and reading the name each table's failed open logs.
const std::vector<Mapped>& Tables() {
    static const std::vector<Mapped> tables = [] {
        AppTables::Initialize();
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& entry : std::filesystem::directory_iterator(std::string(ORV3_SOURCE_DIR) + "/TBL")) {
            std::ifstream in(entry.path(), std::ios::binary);
            files.emplace_back(entry.path().filename().string(),
                               std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
            engine::Resources::Register("TBL/" + files.back().first,
                                        std::make_unique<engine::Texture2D>(files.back().first, 1, 1));
        }
        const std::string marker = "Table open falied! >> file : ";
        std::vector<Mapped> found;
        for (ITable* table : TableManager::Inst().Tables()) {
            engine::Log::Clear();
            try {
                table->Destroy();
                table->Initialize();
            } catch (const std::exception&) {
            }
            for (const engine::LogEntry& entry : engine::Log::Entries()) {
                const size_t at = entry.text.find(marker);
                if (at == std::string::npos) continue;
                const std::string path = entry.text.substr(at + marker.size());
                found.push_back({table, path.substr(path.rfind('/') + 1)});
                break;
            }
        }
        // The shipped files back, and every table loaded from them.
        for (auto& [name, text] : files) PutTable(name, text);
        for (const Mapped& m : found) {
            try {
                m.table->Destroy();
                m.table->Initialize();
            } catch (const std::exception&) {
            }
        }
        engine::Log::Reset();
        return found;
    }();
    return tables;
}

} // namespace

ORV3_FUZZ_TARGET(TableClasses) {
    if (size == 0 || size > orv3fuzz::kMaxInput) return 0;
    orv3fuzz::EnsureEngine();
    const std::vector<Mapped>& tables = Tables();
    if (tables.empty()) return 0;
    orv3fuzz::ClearLog();
    const Mapped& picked = tables[data[0] % tables.size()];
    PutTable(picked.file, std::string(orv3fuzz::Text(data + 1, size - 1)));
    picked.table->Destroy();
    try {
        // False (a file it cannot use, which the registry logs) or true; either way it names itself.
        (void)picked.table->Initialize();
        ORV3_FUZZ_CHECK(!picked.table->ToString().empty(), "a table without a name");
    } catch (const TableException& e) {
        ORV3_FUZZ_CHECK(std::string(e.what()).find(picked.file) != std::string::npos ||
                            std::string(e.what()).find("TBL") != std::string::npos,
                        "a table failure does not name its file");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", picked.file.c_str(), e.what());
        ORV3_FUZZ_CHECK(false, "a table load failed with something other than TableException");
    }
    picked.table->Destroy();
    return 0;
}
