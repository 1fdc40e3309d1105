#pragma once

#include "platform/runtime/runtime.h"

/// The number that the player sees after a failed exchange: the kind of failure plus the endpoint's own code.
struct WWWErrorCode {
    enum class CODE { NONE = -1, NET_ERROR_CODE = 1000, CONTEN_ERROR_CODE = 2000 };

    /// -1 for a class without a code.
    static int WWWNameToEnum(std::string_view strClassName);
    static int GetErrorCode(std::string_view strClassName, CODE errCode) {
        return ToInt(errCode) + WWWNameToEnum(strClassName);
    }
};
