/*
 * Turns a failure into short text by cutting each trace line down to the part before " in " and
 * before its first parenthesis.
 */
#include "app/ExceptionParser.h"

#include "app/FailureText.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"

#include <algorithm>

ExceptionParser::ExceptionParser(const std::exception& failure) : handler(FailureText::FromException(failure)) {}

std::string ExceptionParser::ToString() const {
    std::string text = engine::Format("Exception Message : {0}", handler.message) + "\n" +
                       engine::Format("Exception Type : {0}", handler.typeName);
    std::vector<std::string> lines = engine::Split(handler.stackTrace, '\n');
    // The limit counts lines, not methods, so skipped lines use it up too.
    const size_t count = std::min<size_t>(lines.size(), 11);
    for (size_t i = 0; i < count; ++i) {
        const std::string& line = lines[i];
        const size_t in = line.find(" in ");
        if (in == std::string::npos || in == 0) continue;
        std::string method = line.substr(0, in);
        const size_t paren = method.find('(');
        // For example, "Game.Load(int id) in Game.cpp" gives "Game.Load".
        if (paren != std::string::npos && paren > 0) method = method.substr(0, paren);
        text += "\n" + method;
    }
    return text;
}
