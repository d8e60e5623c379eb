#pragma once
// VPUser: the signed-in platform account as the platform SDK reports it, filled from the SDK's
// JSON object. A text field is empty until its key comes with a non-empty value. The record
// holds tokens and keeps the JSON text it was made from (toString): neither is ever logged.
#include <optional>
#include <string>

class VPUser {
public:
    // A record filled from a JSON object text; none (and a logged line that does not quote the
    // text) when it is not one.
    static std::optional<VPUser> FromJson(const std::string& text);

    // The JSON text the record was made from; empty for a record made otherwise.
    const std::string& toString() const { return stream; }

    std::string uid;
    std::string platformUID;
    std::string provider;
    std::string gameID;
    std::string email;
    std::string name;
    std::string pictureURL;
    std::string gender;
    std::string market;
    std::string accessToken;
    std::string refreshToken;
    std::string locale;
    std::string pushToken;
    std::string gameToken;
    bool isLinked = false;
    std::string facebookID;
    std::string googlePlusID;
    std::string googlePlayID;
    std::string facebookEmail;
    std::string googlePlusEmail;
    std::string googlePlayEmail;
    std::string appleID;
    std::string blockReason;
    std::string blockStartDate;
    std::string blockEndDate;
    bool isAgreedPush = false;
    bool isAgreedNightPush = false;
    std::string stream;
};
