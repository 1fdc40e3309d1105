#pragma once

#include "state/realm.h"

struct GetTownPramOutPutData;
struct GetWorldPramOutPutData;

/// The snapshot of a visited player. While `_isExpedition` is set, the world and town screens show it.
class ExpeditionInfo : public Realm {
public:
    enum class eType { none, guild, expedition, friend_, incomeRanking, levelRanking, max };

    void Clear();

    void AddMonster(const Shared<Monster>& data);
    void setWorldListData(const List<GetWorldPramOutPutData>& list);
    void AddWorld(const Shared<World>& data);
    void RemoveDungeon(std::int64_t idx) { _dungeonList.Remove(idx); }
    List<Shared<Dungeon>> getDungeonList() const { return _dungeonList.Values(); }
    void setDungeonEventListData(const List<Shared<DungeonEvent>>& list);
    void setTownListData(const List<GetTownPramOutPutData>& list);
    void AddTown(const Shared<Town>& data);
    Shared<TownState> GetTownState() const { return _townState; }
    double CalcIndustryValueNoRound(double value, IndustryFunctionType functionType, int condition = 0) const;

    eType _type = eType::none;
    bool _isExpedition = false;
    bool _isExpeditionChange = false;  // The next scene to start ends the visit.
    bool _isExpeditionExit = false;    // The world scene must not store the visited camera position.
    int _userId = 0;
    std::string _userName;
    int _honorPoint = 0;
    int _titleId = 0;
};
