#pragma once

#include "platform/runtime/runtime.h"

/// The rules that a player's name has to follow.
namespace UserName {

constexpr int kMinLength = 2;
constexpr int kMaxLength = 10;

/// Each value is the id of the text that explains it.
enum class Fault { None = 0, ProhibitedWord = 54863, Length = 54864, Characters = 54865 };

Fault Check(const std::string& name);

}  // namespace UserName
