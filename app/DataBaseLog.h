#pragma once
// Vark::DB::DataBaseLog: the database layer's own development log. It writes nothing; the
// layer's lines that matter go to the engine's log under "[Vark::DataBase]".
#include <string_view>

namespace Vark::DB {

class DataBaseLog {
public:
    static void Log(std::string_view) {}
    static void LogWarning(std::string_view) {}
    static void LogError(std::string_view) {}
};

} // namespace Vark::DB
