#pragma once
// The profile screens' templates under "UI/UserInfo": the main page (header, record, roster and
// equipment panels), the record popup, the tier information popup and the other user's popup.
namespace UserInfoTemplates {

void RegisterTemplates();

} // namespace UserInfoTemplates
