#pragma once

#include <string_view>

// The logo that the view stylesheets show in the place of the revenue administration's logo: a PNG of our
// own, compiled into the program.
namespace morvant::resources {

// The PNG file's bytes.
std::string_view ViewLogoPng();

}  // namespace morvant::resources
