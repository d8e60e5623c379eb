/*
 * Does the disk half of the JSON writer, making the folder before the file; an IoException is
 * logged and becomes false, other exceptions reach the caller.
 */
#include "app/JsonFileWriter.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"

bool JsonFileWriter::WriteText(const std::string& text, const std::string& path, const std::string& fileName) {
    try {
        engine::Fs::CreateDirectory(path);
        engine::Fs::WriteAllText(engine::Format("{0}/{1}", path, fileName), text);
        return true;
    } catch (const engine::IoException& e) {
        engine::Log::Error(e.Message());
        return false;
    }
}
