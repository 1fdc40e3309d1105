#pragma once

#include "platform/runtime/runtime.h"

/// What one side of a battle earns. Only the server fills in the event and intimacy fields.
struct BattleReward : Record {
    int _getHonorPoint = 0;
    int _getEventBonusHonorPoint = 0;
    int _intimacyWorldId = 0;
    int _getIntimacy = 0;
    int _getRankPoint = 0;
    int _getIndustryPoint = 0;
    int _getExpeditionTicket = 0;
    bool _IsEventPvpReward = false;
    RECORD(Record, _getHonorPoint, _getEventBonusHonorPoint, _intimacyWorldId, _getIntimacy, _getRankPoint,
           _getIndustryPoint, _getExpeditionTicket, _IsEventPvpReward)
};
