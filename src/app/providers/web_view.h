#pragma once

#include "platform/runtime/runtime.h"

/// The in-app web pages.
namespace WebView {

/// Opens the web view popup, without an animation, on an address.
inline void Show(std::string_view url) { NotBuilt(); }
/// Closes both web view popups and the native view.
inline void CloseAll() { NotBuilt(); }

}  // namespace WebView
