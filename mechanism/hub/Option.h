#pragma once
// Vark::Mechanism::Option: the debug switches of the play mechanics, read at the hub's creation
// from the optional text resource "Mechanism_Option_Flag/Option_Flag" (one flag name or number
// per line, up to the first empty line). A flag never set reads false.
#include "engine/core/Enum.h"

#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace Vark::Mechanism {

class Option {
public:
    // clang-format off
    ENGINE_ENUM_IN_CLASS(Flag, int,
        (None, 0), (Always_Dynamic_Catch, 1), (Always_Tough_Catch, 2), (Always_Safe_Catch, 3),
        (Always_Line_Drive_Catch, 4), (Disable_Dynamic_Catch, 5), (Disable_Tough_Catch, 6), (Disable_Safe_Catch, 7),
        (Disable_Line_Drive_Catch, 8), (Disable_Running_Throw, 9), (Disable_Toss, 10), (Disable_Rounding, 11),
        (Disable_AI_Steal, 12), (Disable_AI_Bunt, 13), (Disable_AI_Additional_Lead, 14), (Disable_WildPitch, 15),
        (Disable_Error_Center_Pitch, 16), (Disable_AI_Hold, 17), (Disable_HitRewind, 18),
        (Simple_Defense_Animation, 19), (Disable_RunCatch, 20), (Disable_Juggle, 21), (Disable_ThrowError, 22),
        (Disable_SpecialThrow, 23), (Max, 24))
    // clang-format on

    void Initialize();
    void LoadData();
    void AddFlag(Flag flag, bool value);
    void SetFlag(Flag flag) { AddFlag(flag, true); }
    bool GetFlag(Flag flag) const;
    // The data folder's "Resource_InBuild/Resources/Mechanism_Option_Flag" exists.
    bool FindFolder();
    bool OpenFile(const std::string& path);
    // False at the end of the text and for an empty line.
    bool ReadLine(std::string& text);
    bool CloseFile();
    // Reads every flag and changes nothing.
    void Additional_Set_Flag();

    static constexpr const char* FolderName = "Mechanism_Option_Flag";
    static constexpr const char* FilePath = "Mechanism_Option_Flag/Option_Flag";

private:
    std::map<Flag, bool> dic_CatchFlag;
    std::unique_ptr<std::istringstream> sr;
};

} // namespace Vark::Mechanism
