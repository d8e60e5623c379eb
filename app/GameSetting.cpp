/*
 * Keeps the game's settings in static fields and mirrors them in the engine's preferences, one key
 * per setting. A table ties each setting to its key, kind and field, and loading, default writing
 * and the typed getters work from it. A change goes to the preferences first and then triggers a
 * complete reload, which brings the fields up to date and passes some values on to the engine.
 * Stored values of a wrong type or outside their range are replaced during that reload. Initialize
 * sets the field defaults before the first load, because missing keys are filled from the fields.
 * The last-hit-ball record uses keys of its own and bypasses the table.
 */
#include "app/GameSetting.h"

#include "app/FPSDisplay.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Quality.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace {

// How a setting's field is typed. Bool settings are stored as integers 0 and 1, so in the
// preferences only two number types occur for the table's entries.
enum class Kind { Bool, Int, Float };

// One row of the settings table. The field pointer is untyped and is cast back according to kind
// without any check, so kind has to agree with the declared type of the GameSetting member it
// points to.
struct Entry {
    SettingType type;
    Kind kind;
    void* field;
};

// Every stored setting in load order (the order in which missing keys get their defaults).
const std::array<Entry, 56>& LoadOrder() {
    using Setting = SettingType;
    // The size has to equal the number of rows: one row too many does not compile, but one too few
    // leaves a zeroed entry whose null field would be dereferenced while loading. A new setting
    // therefore needs a row and a larger count here and in the return type.
    static const std::array<Entry, 56> order = {{
        {Setting::PlayOptionAutoTracking, Kind::Bool, &GameSetting::IsPlayOptionAutoTracking},
        {Setting::PlayOptionCatcherLead, Kind::Bool, &GameSetting::IsPlayOptionCatcherLead},
        {Setting::PlayOptionAutoDefense, Kind::Bool, &GameSetting::IsPlayOptionAutoDefense},
        {Setting::PlayOptionAutoRunning, Kind::Bool, &GameSetting::IsPlayOptionAutoRunning},
        {Setting::PlayOptionAutoDefShift, Kind::Bool, &GameSetting::IsPlayOptionAutoDefShift},
        {Setting::PlayOptionAutoPredict, Kind::Bool, &GameSetting::IsPlayOptionAutoPredict},
        {Setting::RealTimeShadowDrawing, Kind::Bool, &GameSetting::IsRealTimeShadowDrawing},
        {Setting::PlaneShadowDrawing, Kind::Bool, &GameSetting::IsPlaneShadowDrawing},
        {Setting::NameCard, Kind::Bool, &GameSetting::IsNameCard},
        {Setting::StadiumDisplay, Kind::Bool, &GameSetting::IsStadiumDisplay},
        {Setting::StadiumDayNight, Kind::Bool, &GameSetting::IsStadiumDayNight},
        {Setting::StadiumClock, Kind::Bool, &GameSetting::IsStadiumClock},
        {Setting::SkyBox, Kind::Bool, &GameSetting::IsSkyBox},
        {Setting::Lensflare, Kind::Bool, &GameSetting::IsLensflare},
        {Setting::RunnerEffect, Kind::Bool, &GameSetting::IsRunnerEffect},
        {Setting::GameResolution, Kind::Bool, &GameSetting::UseGameResolution},
        {Setting::DeviceResolution, Kind::Bool, &GameSetting::UseDeviceResolution},
        {Setting::FPS_DISPLAY, Kind::Bool, &GameSetting::IsFPSDisplay},
        {Setting::Vibrate, Kind::Bool, &GameSetting::IsVibrate},
        {Setting::FirstStart, Kind::Bool, &GameSetting::IsFirstExec},
        {Setting::EmoticonOnOff, Kind::Bool, &GameSetting::IsEmoticonOnOff},
        {Setting::PushAll, Kind::Bool, &GameSetting::IsPushAll},
        {Setting::PushGame, Kind::Bool, &GameSetting::IsPushGame},
        {Setting::PushNight, Kind::Bool, &GameSetting::IsPushNight},
        {Setting::PushNotify, Kind::Bool, &GameSetting::IsPushNotify},
        {Setting::Play_BGM, Kind::Bool, &GameSetting::IsBGM},
        {Setting::Play_EFFECT, Kind::Bool, &GameSetting::IsEFFECT},
        {Setting::Play_COMMENTARY, Kind::Bool, &GameSetting::IsCOMMENTARY},
        {Setting::Play_CHEERSONG, Kind::Bool, &GameSetting::IsCHEERSONG},
        {Setting::Play_MASTER, Kind::Bool, &GameSetting::IsMASTER},
        {Setting::Camera_Bloom, Kind::Bool, &GameSetting::isBLOOM},
        {Setting::Camera_ColorGrading, Kind::Bool, &GameSetting::isLUT},
        {Setting::Camera_DOF, Kind::Bool, &GameSetting::isDOF},
        {Setting::LeagueStart, Kind::Bool, &GameSetting::IsLeagueStart},
        {Setting::UserInfoBoxNoti, Kind::Bool, &GameSetting::isUserInfoBoxNoti},
        {Setting::Ingame_Speed_3X, Kind::Bool, &GameSetting::isInGameSpeed3X},
        {Setting::GraphicQuality, Kind::Int, &GameSetting::gQuality},
        {Setting::FrameRate, Kind::Int, &GameSetting::framerate},
        {Setting::StadiumQuality, Kind::Int, &GameSetting::gStadiumQuality},
        {Setting::PartsQuality, Kind::Int, &GameSetting::gPartsQuality},
        {Setting::TouchSens, Kind::Int, &GameSetting::touchSens},
        {Setting::ShadowType, Kind::Int, &GameSetting::shadow},
        {Setting::MipMap, Kind::Int, &GameSetting::mipmap},
        {Setting::QualitySetting, Kind::Int, &GameSetting::quality},
        {Setting::GraphicSetting, Kind::Int, &GameSetting::graphic},
        {Setting::OriginalWidth, Kind::Int, &GameSetting::originalWidth},
        {Setting::OriginalHeight, Kind::Int, &GameSetting::originalHeight},
        {Setting::Unit_Distance, Kind::Int, &GameSetting::unitDistance},
        {Setting::Volume_BGM, Kind::Float, &GameSetting::fVolume_BGM},
        {Setting::Volume_EFFECT, Kind::Float, &GameSetting::fVolume_EFFECT},
        {Setting::Volume_COMMENTARY, Kind::Float, &GameSetting::fVolume_COMMENTARY},
        {Setting::Volume_CHEERSONG, Kind::Float, &GameSetting::fVolume_CHEERSONG},
        {Setting::Volume_MASTER, Kind::Float, &GameSetting::fVolume_MASTER},
        {Setting::FixResolutionRatio, Kind::Float, &GameSetting::fFixResolutionRatio},
        {Setting::Language, Kind::Int, &GameSetting::Language},
        {Setting::NameLanguage, Kind::Int, &GameSetting::Name_Language},
    }};
    return order;
}

// Linear search; gives null for a setting that has no row, which the typed getters report as a
// wrong type.
const Entry* FindEntry(SettingType type) {
    for (const Entry& entry : LoadOrder())
        if (entry.type == type) return &entry;
    return nullptr;
}

// The enumerator's name is the stored key. Renaming a SettingType value therefore abandons what
// was saved under the old name, and the setting starts again from its default.
std::string Key(SettingType type) { return engine::EnumName(type); }

void LogWrongType(SettingType type) {
    engine::Log::Error(engine::Format("잘못된 형식으로 참조 : {0}", type));
}

// Korean devices start in Korean, every other device in English.
int SystemLanguageIndex() {
    return engine::Device::SystemLanguage() == engine::SystemLanguage::Korean
               ? static_cast<int>(GameSetting::LANGUAGE::KOR)
               : static_cast<int>(GameSetting::LANGUAGE::ENG);
}

// A key holding another type reads as the field's current value.
void ReadInto(const Entry& entry) {
    const std::string key = Key(entry.type);
    switch (entry.kind) {
    case Kind::Bool: {
        bool& field = *static_cast<bool*>(entry.field);
        // The current field value serves as the fallback, turned into 1 or 0 to fit the integer
        // store. On reading, any number other than 0 counts as true.
        field = engine::Prefs::GetInt(key, field ? 1 : 0) != 0;
        break;
    }
    case Kind::Int: {
        int& field = *static_cast<int*>(entry.field);
        field = engine::Prefs::GetInt(key, field);
        // These two settings also act on the engine, and since each update reloads the table, they
        // are applied again whenever any setting changes. Reading them is the only place here
        // where that happens, so a value written by WriteDefault or Replace takes effect through
        // the nested reload.
        if (entry.type == SettingType::QualitySetting) engine::Quality::SetLevel(field, true);
        if (entry.type == SettingType::GraphicSetting) engine::Graphics::SetActiveTier(field);
        break;
    }
    case Kind::Float: {
        float& field = *static_cast<float*>(entry.field);
        field = engine::Prefs::GetFloat(key, field);
        break;
    }
    }
}

// The values a stored setting may take and the value that replaces one outside them.
struct Range {
    // Both bounds are inclusive. Integer settings use the same float members; their small whole
    // numbers are represented exactly, so the comparison and the cast back to int lose nothing. A
    // fallback has to lie inside its own bounds, or the reload started by Replace would refuse it
    // again without end.
    SettingType type;
    float min;
    float max;
    float fallback;
};

// Language and NameLanguage fall back to the device's language (below).
constexpr Range kRanges[] = {
    {SettingType::Volume_BGM, 0, 1, 1},       {SettingType::Volume_EFFECT, 0, 1, 1},
    {SettingType::Volume_COMMENTARY, 0, 1, 1}, {SettingType::Volume_CHEERSONG, 0, 1, 1},
    {SettingType::Volume_MASTER, 0, 1, 1},    {SettingType::GraphicQuality, 0, 2, 0},
    {SettingType::StadiumQuality, 0, 2, 0},   {SettingType::PartsQuality, 0, 2, 0},
    {SettingType::TouchSens, 10, 100, 30},    {SettingType::ShadowType, 0, 2, 1},
    {SettingType::MipMap, 0, 3, 0},           {SettingType::QualitySetting, 0, 2, 2},
    {SettingType::GraphicSetting, 0, 2, 2},   {SettingType::Language, 0, 4, 1},
    {SettingType::NameLanguage, 0, 4, 1},     {SettingType::Unit_Distance, 0, 1, 0},
};

// Null means that the setting has no limits, as with FrameRate or FixResolutionRatio; only its
// type, and for floats finiteness, is then checked.
const Range* FindRange(SettingType type) {
    for (const Range& range : kRanges)
        if (range.type == type) return &range;
    return nullptr;
}

// Why the stored value of the key cannot be taken (a value of another type, not finite or
// outside its range); none when it can.
std::optional<std::string> Refusal(const Entry& entry) {
    // Meant for a key that exists. A missing key would hand back both probe defaults below and
    // look like a value of the wrong type, which is why LoadSetting asks HasKey first.
    const std::string key = Key(entry.type);
    const Range* range = FindRange(entry.type);
    if (entry.kind == Kind::Float) {
        // Detects the type by asking twice with different defaults. A stored float gives the same
        // answer both times, for example 0.5 and 0.5, and cannot equal 0 and 1 at once; a key of
        // another type gives back the defaults 0 and 1.
        if (engine::Prefs::GetFloat(key, 0) == 0 && engine::Prefs::GetFloat(key, 1) == 1) return "not a float";
        const float value = engine::Prefs::GetFloat(key);
        // Needed besides the range test, because NaN compares false with both bounds and would
        // pass it. For FixResolutionRatio, which has no range, this is the only check of the
        // value.
        if (!std::isfinite(value)) return engine::Format("{0} is not a number", value);
        if (range && (value < range->min || value > range->max))
            return engine::Format("{0} is outside {1}..{2}", value, range->min, range->max);
        return std::nullopt;
    }
    // The same double query as for floats. Bool settings come through here as well and have no
    // range, so an integer such as 5 is accepted and later read as true.
    if (engine::Prefs::GetInt(key, 0) == 0 && engine::Prefs::GetInt(key, 1) == 1) return "not an integer";
    const int value = engine::Prefs::GetInt(key);
    if (range && (value < range->min || value > range->max))
        return engine::Format("{0} is outside {1}..{2}", value, range->min, range->max);
    return std::nullopt;
}

// Stores the field's current value under the missing key, so the fields must already hold sensible
// defaults. UpdateSetting reloads the settings, which means that this call returns only after a
// complete nested load.
void WriteDefault(const Entry& entry) {
    switch (entry.kind) {
    case Kind::Bool: {
        bool value = *static_cast<bool*>(entry.field);
        // This option is stored as true when its key is missing, whatever the field holds at that
        // moment.
        if (entry.type == SettingType::PlayOptionCatcherLead) value = true;
        GameSetting::UpdateSetting(entry.type, value);
        break;
    }
    case Kind::Int:
        GameSetting::UpdateSetting(entry.type, *static_cast<int*>(entry.field));
        break;
    case Kind::Float:
        GameSetting::UpdateSetting(entry.type, *static_cast<float*>(entry.field));
        break;
    }
}

// A refused stored value: its key gets the setting's default (a full reload).
void Replace(const Entry& entry, const std::string& why) {
    // Settings with a range take its fallback, the others keep the field's current value. A stored
    // TouchSens of 5 lies below 10 and becomes 30; a FrameRate of the wrong type gets the frame
    // rate held in the field. The message is logged before the update, so it precedes messages
    // from the nested reload.
    const Range* range = FindRange(entry.type);
    const bool language = entry.type == SettingType::Language || entry.type == SettingType::NameLanguage;
    switch (entry.kind) {
    case Kind::Bool: {
        const bool value = *static_cast<bool*>(entry.field);
        engine::Log::Error(engine::Format("[GameSetting] stored {0} refused ({1}): {2} is used", entry.type, why, value));
        GameSetting::UpdateSetting(entry.type, value);
        break;
    }
    case Kind::Int: {
        int value = range ? static_cast<int>(range->fallback) : *static_cast<int*>(entry.field);
        // Overrides the fallback from the range table, so for the two language settings that
        // number is not used: a stored Language of 9 becomes the device's language.
        if (language) value = SystemLanguageIndex();
        engine::Log::Error(engine::Format("[GameSetting] stored {0} refused ({1}): {2} is used", entry.type, why, value));
        GameSetting::UpdateSetting(entry.type, value);
        break;
    }
    case Kind::Float: {
        const float value = range ? range->fallback : *static_cast<float*>(entry.field);
        engine::Log::Error(engine::Format("[GameSetting] stored {0} refused ({1}): {2} is used", entry.type, why, value));
        GameSetting::UpdateSetting(entry.type, value);
        break;
    }
    }
}

} // namespace

// Changes the fields only and leaves the preferences untouched; a stored value wins again at the
// next load. A setting that gets a new field needs its default here, since this is what a missing
// key is filled with.
void GameSetting::SetDefaults() {
    gQuality = 0;
    framerate = static_cast<int>(FRAME::HIGH);
    Language = static_cast<int>(LANGUAGE::ENG);
    Name_Language = static_cast<int>(LANGUAGE::ENG);
    gStadiumQuality = 0;
    gPartsQuality = 0;
    touchSens = 30;
    shadow = static_cast<int>(SHADOW::MESH);
    mipmap = static_cast<int>(MIPMAP::NONE);
    quality = static_cast<int>(QUALITY::HIGH);
    graphic = static_cast<int>(GRAPHIC::HIGH);
    unitDistance = static_cast<int>(UNIT_DISTANCE::meter);

    IsRealTimeShadowDrawing = true;
    IsPlaneShadowDrawing = true;
    IsNameCard = true;
    IsStadiumDisplay = true;
    IsStadiumDayNight = true;
    IsStadiumClock = true;
    IsSkyBox = true;
    IsLensflare = true;
    IsRunnerEffect = true;
    UseGameResolution = true;
    UseDeviceResolution = true;
    IsFPSDisplay = false;
    IsVibrate = true;
    IsPlayOptionAutoTracking = true;
    IsPlayOptionCatcherLead = true;
    IsPlayOptionAutoDefense = false;
    IsPlayOptionAutoRunning = false;
    IsPlayOptionAutoDefShift = true;
    IsPlayOptionAutoPredict = false;
    IsFirstExec = true;
    IsEmoticonOnOff = true;
    IsLeagueStart = false;
    IsBGM = true;
    IsEFFECT = true;
    IsCOMMENTARY = true;
    IsCHEERSONG = true;
    IsMASTER = true;
    IsPushAll = true;
    IsPushNotify = true;
    IsPushNight = false;
    IsPushGame = false;
    isBLOOM = true;
    isLUT = false;
    isDOF = false;
    isUserInfoBoxNoti = false;

    fVolume_BGM = 1.0f;
    fVolume_EFFECT = 1.0f;
    fVolume_COMMENTARY = 1.0f;
    fVolume_CHEERSONG = 1.0f;
    fVolume_MASTER = 1.0f;
    fFixResolutionRatio = 1.0f;
    // isInGameSpeed3X, originalWidth and originalHeight keep their values.
}

void GameSetting::Initialize() {
    SetDefaults();
    // Writes the default tier over a stored one, so a GraphicSetting saved in an earlier run does
    // not survive this point. The update already loads the other settings as well.
    UpdateSetting(SettingType::GraphicSetting, graphic);
    LoadSetting();
    // The screen size is recorded before ApplyResolution changes the resolution, because its
    // device branch reads these two values back. They are refreshed here at each initialisation,
    // replacing what was stored before.
    UpdateSetting(SettingType::OriginalWidth, engine::Screen::Width());
    UpdateSetting(SettingType::OriginalHeight, engine::Screen::Height());
    ApplyResolution();
    engine::Canvas::ForceUpdateCanvases();
}

// The game resolution takes precedence: when both flags are on, as they are by default, the device
// size is ignored. The result depends on the current screen size, so the fields must be loaded
// first.
void GameSetting::ApplyResolution() {
    int width = 0;
    int height = 0;
    if (UseGameResolution) {
        const int screenHeight = engine::Screen::Height();
        height = 720;
        // Keeps the aspect ratio at a height of 720. A screen of 2340 x 1080 gives 2340 * 720 /
        // 1080 = 1560; multiplying before dividing matters, since 2340 / 1080 alone would be cut
        // to 2. The test on the height avoids a division by zero.
        width = screenHeight > 0 ? engine::Screen::Width() * 720 / screenHeight : 0;
    } else if (UseDeviceResolution) {
        width = GetSetting_Int(SettingType::OriginalWidth);
        height = GetSetting_Int(SettingType::OriginalHeight);
    }
    engine::Screen::SetResolution(width, height, true);
}

// Reads the table in order and repairs it on the way. A missing or refused key is written through
// UpdateSetting, which calls this method again; the nested load finds that key in order and moves
// on to the next gap. This ends because each nested call has one gap fewer. If only Vibrate is
// missing, the nested load reads the whole table, then the outer loop resumes after Vibrate and
// reads the remaining entries a second time.
void GameSetting::LoadSetting() {
    for (const Entry& entry : LoadOrder()) {
        const bool language = entry.type == SettingType::Language || entry.type == SettingType::NameLanguage;
        if (engine::Prefs::HasKey(Key(entry.type))) {
            if (const std::optional<std::string> why = Refusal(entry)) {
                // The replacement has already been stored and read back by the nested load, so
                // there is nothing left to read for this entry.
                Replace(entry, *why);
                continue;
            }
            ReadInto(entry);
            continue;
        }
        WriteDefault(entry);
        // WriteDefault has just stored the field's value, so the device's language has to be
        // written after it. On a Korean device with an English field default the key first holds
        // ENG and then KOR. A language that is already stored and valid does not get here.
        if (language) UpdateSetting(entry.type, SystemLanguageIndex());
    }
    // These steps run at the end of each load, nested ones included; the outermost load finishes
    // last and leaves the final values in place.
    engine::Application::SetTargetFrameRate(framerate);
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    // Overwrites the overlay's switch, so a change made to it directly lasts only until the next
    // setting is updated.
    FPSDisplay::isShow = IsFPSDisplay;
}

// The value is stored first and reaches its field only through the reload, where it is checked.
// UpdateSetting(TouchSens, 500) therefore ends with 30 in the field and in the store, because 500
// exceeds the limit of 100.
void GameSetting::UpdateSetting(SettingType type, int value) {
    engine::Prefs::SetInt(Key(type), value);
    LoadSetting();
}

void GameSetting::UpdateSetting(SettingType type, float value) {
    engine::Prefs::SetFloat(Key(type), value);
    LoadSetting();
}

// Stored as an integer because the loader reads bool settings with GetInt.
void GameSetting::UpdateSetting(SettingType type, bool value) {
    engine::Prefs::SetInt(Key(type), value ? 1 : 0);
    LoadSetting();
}

// The table has no string kind, so a string written for one of its settings is refused by the
// reload as a wrong type and replaced by that setting's default.
void GameSetting::UpdateSetting(SettingType type, const std::string& value) {
    engine::Prefs::SetString(Key(type), value);
    LoadSetting();
}

// Answers from the loaded field, not from the preferences, so it reflects the last load. A setting
// that is unknown or of another kind is logged and gives -1; a bool setting counts as another kind
// here although it is stored as an integer.
int GameSetting::GetSetting_Int(SettingType type) {
    const Entry* entry = FindEntry(type);
    if (!entry || entry->kind != Kind::Int) {
        LogWrongType(type);
        return -1;
    }
    return *static_cast<int*>(entry->field);
}

// Accepts just the three quality settings that share the range 0..2. For any other setting it logs
// and gives 2, the upper end of that range, instead of the -1 of GetSetting_Int.
int GameSetting::GetSetting_Quality(SettingType type) {
    switch (type) {
    case SettingType::GraphicQuality:
    case SettingType::StadiumQuality:
    case SettingType::PartsQuality:
        return GetSetting_Int(type);
    default:
        LogWrongType(type);
        return 2;
    }
}

// Wrong kinds are logged and give -1, which lies outside the 0..1 range of the volume settings and
// can be told apart from a real volume.
float GameSetting::GetSetting_Float(SettingType type) {
    const Entry* entry = FindEntry(type);
    if (!entry || entry->kind != Kind::Float) {
        LogWrongType(type);
        return -1.0f;
    }
    return *static_cast<float*>(entry->field);
}

bool GameSetting::GetSetting_Bool(SettingType type) {
    const Entry* entry = FindEntry(type);
    if (!entry || entry->kind != Kind::Bool) {
        LogWrongType(type);
        return false;
    }
    return *static_cast<bool*>(entry->field);
}

std::string GameSetting::GetSetting_String(SettingType) { return std::string(); }

// Looks the key up and stores the default when it is missing. In that case the result is false and
// value holds what the shorter overload put there, namely false; the default is found by the next
// lookup. Storing it runs a full reload.
bool GameSetting::FindSettingBool(SettingType type, bool defaultValue, bool& value) {
    if (FindSettingBool(type, value)) return true;
    UpdateSetting(type, defaultValue);
    return false;
}

bool GameSetting::FindSettingInt(SettingType type, int defaultValue, int& value) {
    if (FindSettingInt(type, value)) return true;
    UpdateSetting(type, defaultValue);
    return false;
}

bool GameSetting::FindSettingFloat(SettingType type, float defaultValue, float& value) {
    if (FindSettingFloat(type, value)) return true;
    UpdateSetting(type, defaultValue);
    return false;
}

bool GameSetting::FindSettingStrong(SettingType type, const std::string& defaultValue, std::string& value) {
    if (FindSettingStrong(type, value)) return true;
    UpdateSetting(type, defaultValue);
    return false;
}

// Reads the preferences directly, without the range check or the typed fields. The result tells
// whether the key exists, which separates a stored false from a missing key; value is overwritten
// in both cases.
bool GameSetting::FindSettingBool(SettingType type, bool& value) {
    const std::string key = Key(type);
    value = engine::Prefs::HasKey(key) && engine::Prefs::GetInt(key) != 0;
    return engine::Prefs::HasKey(key);
}

bool GameSetting::FindSettingInt(SettingType type, int& value) {
    const std::string key = Key(type);
    value = engine::Prefs::HasKey(key) ? engine::Prefs::GetInt(key) : 0;
    return engine::Prefs::HasKey(key);
}

bool GameSetting::FindSettingFloat(SettingType type, float& value) {
    const std::string key = Key(type);
    value = engine::Prefs::HasKey(key) ? engine::Prefs::GetFloat(key) : 0.0f;
    return engine::Prefs::HasKey(key);
}

bool GameSetting::FindSettingStrong(SettingType type, std::string& value) {
    const std::string key = Key(type);
    value = engine::Prefs::HasKey(key) ? engine::Prefs::GetString(key) : std::string();
    return engine::Prefs::HasKey(key);
}

void GameSetting::PlayVibrate() {
    if (IsVibrate) engine::Device::Vibrate();
}

// Saves one hit under a group of keys that begin with the prefix, so different prefixes keep
// separate records and a repeated call with the same prefix overwrites the earlier hit. These keys
// are not settings, so no reload follows.
void GameSetting::UpdateHitBall(const std::string& prefix, int cardTID, float hitPosX, float hitPosY, float hitPosZ,
                                float LHValue, float LRValue, float hitForce) {
    engine::Prefs::SetInt(prefix + "HitBall_cardTID", cardTID);
    engine::Prefs::SetFloat(prefix + "HitBall_hitPosX", hitPosX);
    engine::Prefs::SetFloat(prefix + "HitBall_hitPosY", hitPosY);
    engine::Prefs::SetFloat(prefix + "HitBall_hitPosZ", hitPosZ);
    engine::Prefs::SetFloat(prefix + "HitBall_LHValue", LHValue);
    engine::Prefs::SetFloat(prefix + "HitBall_LRValue", LRValue);
    engine::Prefs::SetFloat(prefix + "HitBall_hitForce", hitForce);
}

// Gives 0 when no hit was saved under the prefix, the same result as a saved id of 0.
int GameSetting::FindBatterCardTID(const std::string& prefix) {
    const std::string key = prefix + "HitBall_cardTID";
    return engine::Prefs::HasKey(key) ? engine::Prefs::GetInt(key) : 0;
}

bool GameSetting::FindHitBall(const std::string& prefix, engine::Vector3& hitPos, float& LHValue, float& LRValue,
                              float& hitForce) {
    // One key stands for the whole record, which works because UpdateHitBall writes the values
    // together. On false the output arguments are left as the caller set them, unlike in the
    // FindSetting lookups. The card id is not part of the result and is read by FindBatterCardTID.
    if (!engine::Prefs::HasKey(prefix + "HitBall_hitPosX")) return false;
    hitPos = engine::Vector3(engine::Prefs::GetFloat(prefix + "HitBall_hitPosX"),
                             engine::Prefs::GetFloat(prefix + "HitBall_hitPosY"),
                             engine::Prefs::GetFloat(prefix + "HitBall_hitPosZ"));
    LHValue = engine::Prefs::GetFloat(prefix + "HitBall_LHValue");
    LRValue = engine::Prefs::GetFloat(prefix + "HitBall_LRValue");
    hitForce = engine::Prefs::GetFloat(prefix + "HitBall_hitForce");
    return true;
}
