/*
 * Builds the login panel in code and switches it between four groups: account buttons, connection
 * status, touch prompt and patch progress. Build creates the whole object tree and binds the
 * buttons, Init then fills in the button labels and the version line, and the Set methods choose
 * the group through ShowGroups. A click goes from the button's listener to its OnClick method and
 * through Click to the action stored in the panel. Build has to come before Init, because the
 * labels are written into the string list that Build fills.
 */
#include "scenes/LoginSceneUI.h"

#include "app/AppConfig.h"
#include "app/AppSound.h"
#include "engine/ui/Canvas.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"
#include "ui/templates/TemplateParts.h"

namespace {

// Returns a text id, with 0 meaning that the phase has no label; the two-bar SetPatchStateUI tests
// for that 0.
int PhaseLabel(PatchPhase phase) {
    switch (phase) {
    case PatchPhase::Essential: return 999061;
    case PatchPhase::Base: return 999062;
    case PatchPhase::Optional: return 999063;
    default: return 0;
    }
}

// The labels of the four login buttons, in string-list order.
constexpr const char* kButtonLabels[] = {"페이스북 계정으로 로그인", "네이버 계정으로 로그인", "구글 계정으로 로그인",
                                         "게스트로 로그인"};

} // namespace

// An unknown id returns before anything is assigned, so the button keeps its earlier row,
// visibility and name.
void LoginSceneUI::LoginButton::Apply(int tid) {
    const LoginAccountSelectData* row = LoginAccountSelectTBL::GetData(tid);
    if (!row) return;
    tblData = row;
    if (button_Object) UIUtil::SetActive(button_Object->gameObject(), row->isActive);
    UIUtil::SetText(text_Name, row->buttonName);
}

void LoginSceneUI::Init() {
    ApplyStrings();
    SetVersion();
}

void LoginSceneUI::ApplyStrings() {
    // Index i addresses the i-th label pushed in Build, so kButtonLabels, the places table there
    // and this count of 4 must stay in step.
    for (int i = 0; i < 4; ++i) Unit::UnitStringUI::Set(stringUIs, i, std::string(kButtonLabels[i]));
}

void LoginSceneUI::SetVersion() {
    // Without loaded configuration data the line reads just "VER.".
    const std::string version = AppConfig::data ? AppConfig::data->gameVersion : std::string();
    UIUtil::SetText(txtVersion, "VER." + version);
    if (txtserver) UIUtil::SetActive(txtserver->gameObject(), false);
    if (txtrevision) UIUtil::SetActive(txtrevision->gameObject(), false);
}

// Sets all four groups on each call, so a caller needn't know which one was showing before. Every
// caller passes exactly one true.
void LoginSceneUI::ShowGroups(bool accountCreate, bool connectServer, bool loginComplete, bool patch) {
    UIUtil::SetActive(accountCreateUI, accountCreate);
    UIUtil::SetActive(connectServerUI, connectServer);
    UIUtil::SetActive(loginCompleteUI, loginComplete);
    if (patchStateUI) UIUtil::SetActive(patchStateUI->gameObject(), patch);
}

void LoginSceneUI::SetConnectServer() { ShowGroups(false, true, false, false); }

void LoginSceneUI::SetAccountCreate() { ShowGroups(true, false, false, false); }

void LoginSceneUI::SetLoginComplete() {
    ShowGroups(false, false, true, false);
    UIUtil::SetText(txtComplete, std::string(kTouchPrompt));
}

void LoginSceneUI::SetPatchStateUI(float value, const std::string& text) {
    ShowGroups(false, false, false, true);
    // Tested after the switch, so the other groups are hidden even when there is no patch panel to
    // fill.
    if (!patchStateUI) return;
    // Clears a phase label that an earlier two-bar call may have left behind.
    patchStateUI->SetDownLoadPhase("");
    patchStateUI->SetTopActive(true);
    patchStateUI->SetTopValue(value);
    patchStateUI->SetTopText(text);
    patchStateUI->SetBottomActive(false);
}

void LoginSceneUI::SetPatchStateUI(PatchPhase phase, float topValue, const std::string& topText, float bottomValue,
                                   const std::string& bottomText) {
    ShowGroups(false, false, false, true);
    if (!patchStateUI) return;
    if (const int label = PhaseLabel(phase)) patchStateUI->SetDownLoadPhase(Manage::Utility::GetString(label));
    patchStateUI->SetTopActive(true);
    patchStateUI->SetTopValue(topValue);
    patchStateUI->SetTopText(topText);
    patchStateUI->SetBottomActive(true);
    patchStateUI->SetBottomValue(bottomValue);
    patchStateUI->SetBottomText(bottomText);
}

void LoginSceneUI::SetResultText(const std::string& text) { UIUtil::SetText(txtResult, text); }

void LoginSceneUI::SetUDID(const std::string& text) { Unit::UnitStringUI::Set(stringUIs, 0, text); }

// The sound plays even when no action is set; an empty std::function would throw if called, hence
// the test.
void LoginSceneUI::Click(const Action& action) {
    AppSound::PlayUISound(UIEffectSound::Ok, true, 0, 0);
    if (action) action();
}

void LoginSceneUI::OnClickFaceBook() { Click(onFacebook); }
void LoginSceneUI::OnClickNaver() { Click(onNaver); }
void LoginSceneUI::OnClickGoogle() { Click(onGoogle); }
void LoginSceneUI::OnClickGuest() { Click(onGuestLogin); }
void LoginSceneUI::OnClickTouch() { Click(onGotoMainMenu); }

// Creates the canvas first and hangs every group below it. On return only the connect-server group
// and the version labels are still active, so the panel starts on the status line.
engine::Ref<LoginSceneUI> LoginSceneUI::Build() {
    using namespace ui_templates;
    using engine::Vector2;
    engine::Ref<engine::Object> canvas = engine::Object::CreateUI("LoginSceneUI");
    canvas->AddComponent<engine::Canvas>();
    StretchRect(canvas);
    engine::Ref<LoginSceneUI> ui = canvas->AddComponent<LoginSceneUI>();

    ui->txtVersion = Label(canvas, "txtVersion", Vector2(-500, 320), Vector2(240, 40), 20);
    ui->txtserver = Label(canvas, "txtserver", Vector2(-500, 280), Vector2(240, 40), 20);
    ui->txtrevision = Label(canvas, "txtrevision", Vector2(-500, 240), Vector2(240, 40), 20);

    // The account-create group: the four login buttons with their labels.
    ui->accountCreateUI = Stretch(canvas, "accountCreateUI");
    ui->stringUIs = ui->accountCreateUI->AddComponent<Unit::UnitStringUI>();
    // Pointers to members let one loop fill four different LoginButton fields and bind four
    // different handlers. A new button needs a row here as well as its label text.
    struct Place {
        const char* name;
        LoginButton LoginSceneUI::*record;
        void (LoginSceneUI::*click)();
    };
    const Place places[] = {{"button_FaceBook", &LoginSceneUI::button_FaceBook, &LoginSceneUI::OnClickFaceBook},
                            {"button_Naver", &LoginSceneUI::button_Naver, &LoginSceneUI::OnClickNaver},
                            {"button_Google", &LoginSceneUI::button_Google, &LoginSceneUI::OnClickGoogle},
                            {"button_Guest", &LoginSceneUI::button_Guest, &LoginSceneUI::OnClickGuest}};
    float y = 120;
    for (const Place& place : places) {
        // A reference into the panel itself, so the assignments below fill the panel's own field
        // and not a copy.
        LoginButton& record = ui.Get()->*place.record;
        engine::Ref<engine::Text> label;
        record.button_Object = MakeButton(ui->accountCreateUI, place.name, Vector2(0, y), Vector2(420, 72), &label);
        engine::Ref<engine::Object> icon = Rect(record.button_Object->gameObject(), "image_Icon", Vector2(-170, 0), Vector2(48, 48));
        record.image_Icon = AddImage(icon, engine::Color::white, false);
        record.text_Name = label;
        label->gameObject()->SetName("text_Name");
        // The push order fixes the index that ApplyStrings uses: Facebook 0, Naver 1, Google 2,
        // guest 3.
        ui->stringUIs->strings().push_back({label, 0});
        const engine::Ref<LoginSceneUI> self = ui;
        // Copied out of the table because places is local to Build and is gone by the time a click
        // arrives.
        const auto click = place.click;
        record.button_Object->onClick.AddListener([self, click] {
            if (self) (self.Get()->*click)();
        });
        // The buttons sit at y 120, 30, -60 and -150; at 72 high, a step of 90 leaves a gap of 18
        // between them.
        y -= 90;
    }
    ui->accountCreateUI->SetActive(false);

    // The connect-server group: the status line.
    ui->connectServerUI = Stretch(canvas, "connectServerUI");
    ui->txtResult = Label(ui->connectServerUI, "txtResult", Vector2(0, -280), Vector2(800, 48), 26);

    // The login-complete group: the whole screen is the touch area, with the prompt.
    ui->loginCompleteUI = Stretch(canvas, "loginCompleteUI");
    engine::Ref<engine::Object> touch = Stretch(ui->loginCompleteUI, "button_Touch");
    AddImage(touch, engine::Color::clear, true);
    ui->button_Touch = touch->AddComponent<engine::Button>();
    {
        const engine::Ref<LoginSceneUI> self = ui;
        // Tests the panel reference before the call, like the login buttons' listeners, so a touch
        // with no panel left does nothing.
        ui->button_Touch->onClick.AddListener([self] {
            if (self) self->OnClickTouch();
        });
    }
    ui->txtComplete = Label(ui->loginCompleteUI, "txtComplete", Vector2(0, -280), Vector2(800, 48), 30);
    ui->loginCompleteUI->SetActive(false);

    // Built last and kept hidden until one of the SetPatchStateUI calls shows it.
    ui->patchStateUI = PatchStateUI::Build(canvas);
    ui->patchStateUI->gameObject()->SetActive(false);
    return ui;
}
