#pragma once

#include "platform/runtime/runtime.h"

/// A parameter that takes a text or the id of one.
class Wording {
public:
    Wording(int languageID) : _id(languageID) {}
    Wording(std::string text) : _text(std::move(text)) {}
    Wording(std::string_view text) : _text(text) {}
    Wording(const char* text) : _text(text) {}

    /// An id is looked up among the downloaded texts.
    std::string Text() const;
    /// An id is looked up among the built-in texts first.
    std::string CommonText() const;

private:
    std::optional<int> _id;
    std::string _text;
};
