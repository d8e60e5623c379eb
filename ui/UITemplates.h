#pragma once
// The UI frame's own panel templates, registered as resources under "UI/...": the main root
// ("UI/In_Common/MainUI") and its layer ("UI/In_Common/DepthUnit"), the global popups, the
// message box ("UI/In_Common/BoxUI/MessageBoxUI") and the five popup frames. Call once at start-up
// after the engine has started (an engine restart drops every resource; call it again then).
void RegisterUITemplates();
