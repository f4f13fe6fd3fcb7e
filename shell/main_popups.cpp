// Main: the interpretation pop-ups and their dismissal.
#include "shell/Main.h"

// The pop-ups are filled in with the signs view; until then a press on a symbol opens nothing.
void Main::onSignClick(int) {}
void Main::onHouseClick(int) {}
void Main::onSignPlanetClick(int, std::optional<int>, std::optional<int>) {}
void Main::onPlanetClick(int) {}
void Main::onRisingClick(std::optional<int>) {}
void Main::onRisingDefClick() {}
void Main::onAspectClick(int, int, int) {}
