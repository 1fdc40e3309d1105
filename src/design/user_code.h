#pragma once

#include "platform/runtime/runtime.h"

/// The eight characters by which a player can name an account, made of its id and its creation time.
class UserCode {
public:
    static std::string GetUserCode(int userId, DateTime createTime);
    /// 0 unless the code has eight characters.
    static int GetUserIDFromUserCode(std::string_view userCode);
    /// What the chat and the log show of a code, which with its password moves the account: the first four characters.
    static std::string Hidden(std::string_view userCode);

    /// `dec` in the base `decimalValue`, written with the code's own digits; empty for a base that they cannot serve.
    static std::string EncodeDecimal(int dec, int decimalValue);
    static int DecodeDecimal(std::string_view code, int decimalValue);
    /// -1 for a character that is no digit.
    static int GetDecodeIndex(char value);
};
