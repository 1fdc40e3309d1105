#pragma once

#include <string_view>

/// The announcement board, and the letter to support.
namespace QXNotice {

void Show();
/// One announcement, by its id.
void Show(std::string_view gid);
void ShowMailForm();

}  // namespace QXNotice
