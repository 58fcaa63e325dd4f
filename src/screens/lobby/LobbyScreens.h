#pragma once

// The registration of each group of lobby windows with the class registry
// (one function per group, called by RegisterScreenComponents).
void RegisterOverlayScreens();
void RegisterMainScreens();
void RegisterMatchingScreens();
void RegisterSocialScreens();
void RegisterShopScreens();
void RegisterProfileScreens();
void RegisterSeasonScreens();
