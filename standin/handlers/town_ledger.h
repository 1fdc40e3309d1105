#pragma once

#include "standin/account.h"

/// The week whose income report the account has still to read, as the schedule tells it; 0 for none.
int PendingIncomeWeek(Account& account);
