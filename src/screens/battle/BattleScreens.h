#pragma once

// The registration of each group of battle windows with the class registry
// (one function per group, called by RegisterScreenComponents), and the
// hooks each group answers (installed by ScreenHooks::Install, put back by
// ScreenHooks::Uninstall).
void RegisterHudScreens();
void RegisterRankScreens();
void RegisterResultScreens();
void RegisterDivisionScreens();

void InstallHudHooks();
void UninstallHudHooks();
void InstallRankHooks();
void UninstallRankHooks();
void InstallResultHooks();
void UninstallResultHooks();
void InstallDivisionHooks();
void UninstallDivisionHooks();
