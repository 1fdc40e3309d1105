#pragma once

#include <string>

class Texture;

/// Shows the seasonal picture of a start-up screen while it runs. `prefix` begins its keys in the built-in
/// configuration: "SpecialTitle" or "SpecialLogin".
void ShowSpecialPicture(Texture& background, const std::string& prefix);
