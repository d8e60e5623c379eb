/*
 * Plays the sign-in plug-in on the desktop: it answers the plug-in class's static calls from an
 * account file in the persistent data folder. AnswerStatic is the way in; it loads the state,
 * changes it, saves it and returns a value, while results of longer actions go to the listener as
 * messages some frames later. Local push notices are kept in the same file until DeliverDueNotices
 * is called and finds them due. The object installs itself as the stub's fake for as long as it
 * lives.
 */
#include "engine/java/LocalSdk.h"

#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Clock.h"
#include "engine/core/Crc32.h"
#include "engine/core/Device.h"
#include "engine/core/Fs.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "engine/java/NativeMessage.h"

#include <algorithm>
#include <cstdio>

namespace engine::java {
namespace {

// One account as the file keeps it. JSON_FIELDS names the members that are read and written, so a
// new member belongs in that list too.
struct Account {
    std::string uid;
    std::string platformUID;
    std::string provider;
    std::string gameID;
    std::string email;
    std::string name;
    std::string market;
    std::string locale;
    std::string accessToken;
    std::string refreshToken;
    std::string pushToken;
    std::string gameToken;
    std::string facebookID;
    std::string facebookEmail;
    std::string googlePlusID;
    std::string googlePlusEmail;
    JSON_FIELDS(Account, uid, platformUID, provider, gameID, email, name, market, locale, accessToken, refreshToken,
                pushToken, gameToken, facebookID, facebookEmail, googlePlusID, googlePlusEmail)
};

struct Notice {
    // An absolute time in the ticks of Clock::UtcNow, so a notice can fall due while the
    // application is not running.
    int64_t dueUtcTicks = 0;
    std::string message;
    std::string soundName;
    JSON_FIELDS(Notice, dueUtcTicks, message, soundName)
};

// The file's contents.
struct DeviceFile {
    int version = 1;
    std::vector<Account> accounts;
    std::string signedIn;  // uid, or empty
    std::string guest;     // the device's guest account, or empty
    // Counts up with each new account, so a uid is not given out twice while this file is in use.
    int nextNumber = 1;
    // Goes into the seed of the tokens and is stored, so that it goes on counting after a restart.
    int tokenCount = 0;
    bool termsAgreed = false;
    bool pushAgreed = false;
    bool nightPushAgreed = false;
    std::vector<Notice> pushNotices;
    JSON_FIELDS(DeviceFile, version, accounts, signedIn, guest, nextNumber, tokenCount, termsAgreed, pushAgreed,
                nightPushAgreed, pushNotices)
};

std::string Hex8(uint32_t value) {
    // Room for eight digits and the ending zero, which is as long as a 32-bit value gets; 255
    // gives "000000ff".
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

uint32_t Crc(const std::string& text) {
    return Crc32(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// The device's own identity on a sign-in platform.
std::string DeviceKey() { return Hex8(Crc(Device::DeviceId())); }

const char* ProviderText(int kind) {
    switch (kind) {
    case LocalSdk::Facebook: return "3";
    case LocalSdk::GooglePlus: return "5";
    // The guest kind and unknown kinds end up here.
    default: return "1";
    }
}

bool Linkable(int kind) { return kind == LocalSdk::Facebook || kind == LocalSdk::GooglePlus; }

// The reason the file's contents cannot be used, or empty.
std::string CheckFile(const DeviceFile& file) {
    // An empty uid means nobody is signed in, which is a valid state, so the search counts as done
    // from the start. The same goes for the guest.
    bool signedInFound = file.signedIn.empty();
    bool guestFound = file.guest.empty();
    for (const Account& account : file.accounts) {
        // An empty id could not be told from the empty text that stands for nobody.
        if (account.uid.empty()) return "an account has no id";
        signedInFound = signedInFound || account.uid == file.signedIn;
        guestFound = guestFound || account.uid == file.guest;
    }
    if (!signedInFound) return "the signed-in account is not among the accounts";
    if (!guestFound) return "the guest account is not among the accounts";
    if (file.nextNumber < 1) return "the account numbering is broken";
    return {};
}

} // namespace

// The file's contents in memory, with the lookups and changes made on them. None of these methods
// writes the file, so whoever changes something calls Save afterwards. The account pointers they
// return lead into the accounts vector and go stale once NewAccount adds to it.
struct LocalSdk::State {
    std::string path;
    // The file did not read: it stays as it is until a sign-in writes a new one.
    bool corrupt = false;
    DeviceFile file;
    // Held in memory alone: it is set by javaSetServiceMode, and until then the mode comes from
    // the settings asset.
    std::optional<int> serviceMode;

    Account* Find(const std::string& uid) {
        // An empty uid matches nothing, so Find gives null when nobody is signed in or no guest
        // exists yet.
        for (Account& account : file.accounts)
            if (!uid.empty() && account.uid == uid) return &account;
        return nullptr;
    }
    Account* SignedIn() { return Find(file.signedIn); }
    Account* LinkedTo(int kind) {
        const std::string id = IdentityOf(kind);
        for (Account& account : file.accounts)
            if ((kind == Facebook ? account.facebookID : account.googlePlusID) == id) return &account;
        return nullptr;
    }
    // The identity depends on the kind and the device alone, so a later sign-in works out the same
    // text and finds its account again. Every kind but Facebook counts as Google Plus in these
    // methods, so callers first turn away kinds that are not Linkable.
    static std::string IdentityOf(int kind) { return (kind == Facebook ? "fb" : "gp") + DeviceKey(); }
    static void Link(Account& account, int kind) {
        const std::string id = IdentityOf(kind);
        const std::string email = id + (kind == Facebook ? "@facebook.local" : "@google.local");
        if (kind == Facebook) {
            account.facebookID = id;
            account.facebookEmail = email;
        } else {
            account.googlePlusID = id;
            account.googlePlusEmail = email;
        }
    }
    static void Unlink(Account& account, int kind) {
        if (kind == Facebook) account.facebookID.clear(), account.facebookEmail.clear();
        else account.googlePlusID.clear(), account.googlePlusEmail.clear();
    }

    // Adds an account and returns a reference into the vector, good until the next one is added.
    // The first guest gets number 1: its uid is the device key followed by "-1", its name is
    // "Guest 1", and its platformUID is "guest-" before the uid.
    Account& NewAccount(int kind) {
        Account account;
        const std::string number = std::to_string(file.nextNumber++);
        account.uid = DeviceKey() + "-" + number;
        account.provider = ProviderText(kind);
        account.gameID = Device::ProductName();
        account.name = (kind == Guest ? "Guest " : "Player ") + number;
        account.market = "local";
        account.locale = Device::RegionTwoLetter();
        if (kind == Guest) {
            account.platformUID = "guest-" + account.uid;
        } else {
            // Link has to come first, as it fills in the platform's email that is copied into the
            // account's own email below.
            Link(account, kind);
            account.platformUID = IdentityOf(kind);
            account.email = kind == Facebook ? account.facebookEmail : account.googlePlusEmail;
        }
        file.accounts.push_back(std::move(account));
        return file.accounts.back();
    }

    // Fresh tokens for each sign-in.
    void Renew(Account& account) {
        // The counter is raised before it is used, so the same account gets another seed at each
        // sign-in.
        const std::string seed = Device::DeviceId() + "/" + account.uid + "/" + std::to_string(++file.tokenCount);
        const auto token = [&](const char* kind) {
            // Two checksums over the same parts in different order give 16 hex digits, and the
            // kind in the text keeps the four tokens of one sign-in apart.
            return Hex8(Crc(seed + "/" + kind)) + Hex8(Crc(std::string(kind) + "/" + seed));
        };
        account.accessToken = token("access");
        account.refreshToken = token("refresh");
        account.gameToken = token("game");
        account.pushToken = token("push");
    }

    // Builds the user text that javaGetUser returns. Keys for which this plug-in has no value are
    // still written, as empty text, so the reader finds them; ordered_json keeps the keys in the
    // order set here.
    std::string UserJson(const Account& a) const {
        const bool linked = !a.facebookID.empty() || !a.googlePlusID.empty();
        nlohmann::ordered_json user;
        user["id"] = a.uid;
        user["platformUID"] = a.platformUID;
        user["provider"] = a.provider;
        user["gameID"] = a.gameID;
        user["email"] = a.email;
        user["name"] = a.name;
        user["pictureURL"] = "";
        user["gender"] = "";
        user["market"] = a.market;
        user["accessTokenPlatform"] = a.accessToken;
        user["refreshTokenPlatform"] = a.refreshToken;
        user["locale"] = a.locale;
        user["pushToken"] = a.pushToken;
        user["gameToken"] = a.gameToken;
        // The bridge reads any non-empty text as linked.
        user["isLinked"] = linked ? "1" : "";
        user["facebookID"] = a.facebookID;
        user["googlePlusID"] = a.googlePlusID;
        user["googlePlayID"] = "";
        user["facebookEmail"] = a.facebookEmail;
        user["googlePlusEmail"] = a.googlePlusEmail;
        user["googlePlayEmail"] = "";
        user["appleID"] = "";
        user["blockReason"] = "";
        user["blockStartDate"] = "";
        user["blockEndDate"] = "";
        // Unlike isLinked, these say "0" for no. They come from the device file, not the account,
        // so they stay the same when another account signs in.
        user["isAgreedPush"] = file.pushAgreed ? "1" : "0";
        user["isAgreedNightPush"] = file.nightPushAgreed ? "1" : "0";
        return user.dump();
    }
};

// The initialiser runs before the body, so previous_ holds the fake that was installed before this
// one.
LocalSdk::LocalSdk() : previous_(Stub::Fake()) { Stub::SetFake(this); }

LocalSdk::~LocalSdk() {
    // A fake installed after this one is left in place; the earlier one comes back just when this
    // object is still the current fake.
    if (Stub::Fake() == this) Stub::SetFake(previous_);
}

std::string LocalSdk::FilePath() { return Application::PersistentDataPath() + "/" + FileName; }

LocalSdk::State& LocalSdk::Loaded() {
    const std::string path = FilePath();
    // The state belongs to one path. If the data folder changes, the file there is read afresh and
    // the old state is dropped, including a service mode that was set.
    if (state_ && state_->path == path) return *state_;
    state_ = std::make_unique<State>();
    state_->path = path;
    // A missing file is the normal first start: the state stays empty without counting as corrupt,
    // and the first Save creates the file.
    if (!Fs::FileExists(path)) return *state_;
    std::string reason;
    try {
        nlohmann::json value = JsonFields::Parse(Fs::ReadAllText(path));
        // Checked before the fields are read, so that valid JSON of another shape gets a clear
        // reason instead of passing for a device without accounts.
        if (!value.is_object() || !value.contains("accounts") || !value["accounts"].is_array())
            reason = "not an account file";
        else {
            JsonFields::Read(value, state_->file);
            reason = CheckFile(state_->file);
        }
    } catch (const std::exception& e) {
        reason = e.what();
    }
    if (!reason.empty()) {
        Log::Error("[LocalSdk] " + path + " could not be read (" + reason +
                   "); the device has no user and the file is kept until the next sign-in");
        // Reading fills the contents in place, so a failure halfway or in CheckFile leaves data
        // behind that must not be used.
        state_->file = DeviceFile();
        state_->corrupt = true;
    }
    return *state_;
}

void LocalSdk::Save(State& state) {
    // While the file counts as corrupt, nothing is written, since the empty state in memory would
    // replace contents that might still be rescued. Login lifts this.
    if (state.corrupt) return;
    const std::string text = JsonFields::ToJson(state.file);
    try {
        Fs::CreateDirectory(Application::PersistentDataPath());
        Fs::WriteAllBytesAtomic(state.path, std::vector<uint8_t>(text.begin(), text.end()));
    } catch (const std::exception& e) {
        // The change stays in memory, and the next Save writes the whole state again.
        Log::Error(std::string("[LocalSdk] the account file could not be written: ") + e.what());
    }
}

std::vector<LocalSdk::PushNotice> LocalSdk::PushNotices() {
    std::vector<PushNotice> notices;
    for (const Notice& n : Loaded().file.pushNotices) notices.push_back({n.dueUtcTicks, n.message, n.soundName});
    return notices;
}

int LocalSdk::DeliverDueNotices() {
    State& state = Loaded();
    std::vector<Notice>& stored = state.file.pushNotices;
    if (stored.empty()) return 0;
    const int64_t now = Clock::UtcNow().Ticks();
    std::vector<Notice> due;
    // Moves the due notices out of the stored list and keeps the others in their order. A notice
    // whose time is exactly now counts as due.
    std::erase_if(stored, [&](const Notice& n) {
        if (n.dueUtcTicks > now) return false;
        due.push_back(n);
        return true;
    });
    if (due.empty()) return 0;
    // Earliest first; the sort is stable, so notices with the same time keep the order in which
    // they were stored.
    std::stable_sort(due.begin(), due.end(), [](const Notice& a, const Notice& b) { return a.dueUtcTicks < b.dueUtcTicks; });
    // Saved before the first one is shown, so that stopping partway does not bring the same
    // notices back at the next start.
    Save(state);
    for (const Notice& n : due) {
        Show("LocalPushNotification", n.message);
        NativeMessage(ListenerName, "didReceivePushUrl", "");
    }
    return static_cast<int>(due.size());
}

// Nothing is drawn: the request is kept in shown_ and logged in place of a window.
void LocalSdk::Show(const std::string& method, const std::string& text) {
    shown_.push_back({method, text});
    Log::Info("[LocalSdk] " + method + (text.empty() ? std::string() : " : " + text));
}

namespace {

// Sent with a delay of AnswerFrames, so that the plug-in call can return its value before the
// listener hears the result.
void Answer(const std::string& method, const std::string& text = {}) {
    NativeMessageAfter(LocalSdk::AnswerFrames, LocalSdk::ListenerName, method, text);
}

void AnswerCode(const std::string& method, int code) { Answer(method, std::to_string(code)); }

} // namespace

// Gives the code to return at once, or nullopt when the sign-in may go on. A request that cannot
// work returns CodeFail, while a cancelled one returns CodeOK, as it did start, and tells the
// listener about the cancel by message.
std::optional<int> LocalSdk::Refusal(bool possible) {
    if (!possible) {
        AnswerCode("didFailedLogin", CodeFail);
        return CodeFail;
    }
    if (cancelNext_) {
        // One cancel is used up by one request. A request refused as impossible returns above and
        // leaves the cancel waiting for the next.
        cancelNext_ = false;
        AnswerCode("didFailedLogin", CodeLoginCanceled);
        return CodeOK;
    }
    return std::nullopt;
}

int LocalSdk::Login(State& state, int kind) {
    // Stands ahead of the fresh start below, so a refused or cancelled sign-in leaves an
    // unreadable file as it is.
    if (std::optional<int> refused = Refusal(kind == Guest || Linkable(kind))) return *refused;
    // A sign-in starts a fresh file over one that did not read.
    if (state.corrupt) {
        state.corrupt = false;
        state.file = DeviceFile();
    }
    // A guest is found by the stored uid and a platform sign-in by its identity, so both return to
    // an existing account. Once the guest account is linked to Facebook, a guest sign-in and a
    // Facebook sign-in lead to the same account.
    Account* account = kind == Guest ? state.Find(state.file.guest) : state.LinkedTo(kind);
    // The pointer is taken after the account was added, and nothing below adds another, so it
    // stays valid to the end.
    if (!account) account = &state.NewAccount(kind);
    if (kind == Guest) state.file.guest = account->uid;
    // Renewed before Save, so that the new tokens and the raised counter reach the file together.
    state.Renew(*account);
    state.file.signedIn = account->uid;
    Save(state);
    Answer("didFinishedLogin");
    return CodeOK;
}

int LocalSdk::LoginForLink(State& state, int kind, bool checkLinked) {
    Account* account = state.SignedIn();
    // With nobody signed in, account is null and the request ends here, so the code below can
    // dereference it.
    if (std::optional<int> refused = Refusal(account && Linkable(kind))) return *refused;
    Account* holder = state.LinkedTo(kind);
    // If the signed-in account already holds this identity, it is linked again with the same
    // values and the answer is the normal success.
    if (holder && holder != account) {
        if (checkLinked) {
            AnswerCode("didReceivedResponseCode", CodeAlreadyLinked);
            return CodeAlreadyLinked;
        }
        // Without the check the identity moves over. It is taken from the other account first,
        // because LinkedTo stops at the first match and needs a single holder.
        State::Unlink(*holder, kind);
    }
    State::Link(*account, kind);
    Save(state);
    Answer("didFinishedLoginForLink");
    return CodeOK;
}

std::optional<Value> LocalSdk::AnswerStatic(const std::string& className, const std::string& member,
                                            const std::vector<Value>& args) {
    // Other classes are left to the stub's default answer.
    if (className != PluginClass) return std::nullopt;
    // A missing argument reads as none and so turns into "", 0 or false instead of reaching past
    // the end.
    const auto arg = [&args](size_t i) { return i < args.size() ? args[i] : Value(); };
    State& state = Loaded();

    if (member == "javaGetUser") {
        Account* account = state.SignedIn();
        // Empty text tells the caller that nobody is signed in.
        return Value(account ? state.UserJson(*account) : std::string());
    }
    if (member == "javaGetServiceMode") {
        if (state.serviceMode) {
            const int mode = *state.serviceMode;
            // 1 is "real", 0 is "beta", and every other number gives "alpha".
            return Value(std::string(mode == 1 ? "real" : mode == 0 ? "beta" : "alpha"));
        }
        // The build's settings, as the plug-in's own copy of them.
        std::string mode;
        if (Ref<TextAsset> text = Resources::Load<TextAsset>("VPSDK_Settings")) {
            // With exceptions turned off, broken JSON gives a discarded value that is not an
            // object, so the mode stays empty.
            nlohmann::json value = nlohmann::json::parse(text->Text(), nullptr, false);
            if (value.is_object() && value.contains("serviceMode") && value["serviceMode"].is_string())
                mode = value["serviceMode"].get<std::string>();
        }
        return Value(mode);
    }
    if (member == "javaSetServiceMode") {
        state.serviceMode = arg(0).Int();
        return Value();
    }
    if (member == "javaLogin") return Value(Login(state, arg(0).Int()));
    if (member == "javaLoginForLink") return Value(LoginForLink(state, arg(0).Int(), arg(1).Bool()));
    if (member == "javaRestoreLogin") {
        // Reports whether the stored sign-in still stands; the tokens are not renewed and nothing
        // is written.
        if (state.SignedIn()) Answer("didFinishedLogin");
        else AnswerCode("didFailedLogin", CodeFail);
        return Value();
    }
    if (member == "javaLogout") {
        if (!state.SignedIn()) {
            Answer("didFailedLogout");
            return Value();
        }
        // Just the sign-in is cleared. The account and the guest's uid stay, so the next sign-in
        // of the same kind finds the same account.
        state.file.signedIn.clear();
        Save(state);
        Answer("didFinishedLogout");
        return Value();
    }
    if (member == "javaGetAccountLinkStatus") {
        Answer("didFinishedGetAccountLinkStatus");
        return Value();
    }
    if (member == "javaShowAgreementView") {
        Show(member, arg(0).Text());
        // The device's user accepts the terms.
        state.file.termsAgreed = true;
        Save(state);
        Answer("didAgreedTerms");
        return Value();
    }
    // The conditional below picks one of the two flags to assign to, so both requests share this
    // branch and answer with the same message.
    if (member == "javaAgreePushNotification" || member == "javaAgreeNightPushNotification") {
        (member == "javaAgreePushNotification" ? state.file.pushAgreed : state.file.nightPushAgreed) = arg(0).Bool();
        Save(state);
        Answer("didFinishedAgreedPush");
        return Value();
    }
    if (member == "javaSendLocalPushNotification") {
        // The delay in seconds becomes a fixed time: 60 asked for at 12:00:00 is due at 12:01:00.
        // Storing the time itself keeps it right across a restart.
        const int64_t due = Clock::UtcNow().AddSeconds(arg(0).Int()).Ticks();
        state.file.pushNotices.push_back({due, arg(1).Text(), arg(2).Text()});
        Save(state);
        return Value();
    }
    if (member == "javaShowBanner") {
        Show(member, arg(0).Text());
        // The banner's own text goes back with the answer, so the listener can tell which banner
        // has finished.
        Answer("didFinishedBanner", arg(0).Text());
        return Value();
    }
    if (member == "javaShowLogoPopup") {
        Show(member, "");
        Answer("didFinishedShowLogo");
        return Value();
    }
    // These views show a text and send no answer to the listener.
    if (member == "javaShowAlert" || member == "javaShowToastMessage" || member == "javaShowAlertAccountInfo" ||
        member == "javaShowWebview") {
        Show(member, arg(0).Text());
        return Value();
    }
    // These take no text, so they are recorded by name alone, and they send no answer either.
    if (member == "javaShowLoginPopup" || member == "javaShowLogViewer" || member == "javaShowAccountInfo" ||
        member == "javaShowAlertLinkConfirm" || member == "javaShowBannerTestPopup" ||
        member == "javaShowSupportView" || member == "javaShowPermissionAlert" || member == "javaShowCouponPopup") {
        Show(member, "");
        return Value();
    }
    if (member == "javaForceCrash") {
        Log::Warning("[LocalSdk] javaForceCrash: the local plug-in does not crash the application");
        return Value();
    }
    // javaInitSDK, javaInitPush, javaPushLog, javaCheckAppPermission, javaClearAllCaches: nothing to answer.
    return std::nullopt;
}

} // namespace engine::java
