#pragma once
// StadiumData: one ballpark of the file "Stadium" with its sub-records: the shown facts
// (StadiumInfoData), the scoreboard and home-run effect resources (StadiumDisplayData), the lens
// flares (StadiumLensFlareData) and a record without fields (StadiumDirtyData).
#include <string>

class TableRow;

class StadiumInfoData {
public:
    std::string name;
    std::string regionName;
    int seatCount = 0;
    float penceL = 0.0f;
    float penceC = 0.0f;
    float penceR = 0.0f;
    float length = 0.0f;
    // 0: the home dugout on the first-base side; any other value: the third-base side.
    int home = 0;
    // Names the mesh and texture folders and, upper-cased, the dugout objects.
    std::string szInitial;
    bool isDome = false;
};

class StadiumDisplayData {
public:
    std::string HRFlashPath;
    std::string HRFirePath;
    std::string displayPath;
    std::string timePath;
};

class StadiumLensFlareData {
public:
    std::string path_day;
    std::string path_night;
    int changeInning = 0;

    // A path of "0", "" or "-" counts as absent.
    bool isDayPath() const { return IsPath(path_day); }
    bool isNightPath() const { return IsPath(path_night); }
    bool isValid() const { return isDayPath() || isNightPath(); }

private:
    static bool IsPath(const std::string& path) { return !path.empty() && path != "0" && path != "-"; }
};

class StadiumDirtyData {};

class StadiumData {
public:
    int TID = 0;
    int nameStringTID = 0;
    // The stadium scene loaded for a match.
    std::string resource;
    std::string icon;
    bool isUsed = false;
    StadiumInfoData info;
    StadiumDisplayData display;
    StadiumLensFlareData lens;
    StadiumDirtyData dirty;

    static StadiumData Read(const TableRow& row);
};
