#pragma once

#include "state/records/storage.h"

class Button;

/// Sends `WWWRecvStorage` for one name-change delivery, with mail index 0.
inline void RequestNameChangeByMail(const Shared<Storage>&, const std::string& /*userName*/, Button*) { NotBuilt(); }
