#pragma once
// The UI frame's own panel templates, registered as resources under "UI/...": the main root
// ("UI/In_Common/MainUI") and its layer ("UI/In_Common/DepthUnit"), the global popups of the
// frame (message box "UI/In_Common/BoxUI/MessageBoxUI", toast, waiting overlay, ticker, alarm
// box, timer box, long-press ring) and the five popup frames. The top bar's template is the
// menu scenes' (MainTopUI::RegisterTemplate). Call once at start-up
// after the engine has started (an engine restart drops every resource; call it again then).
// Also loads the UI's blend shader "Vark Shader/UIFX/Blend_Comp".
void RegisterUITemplates();
