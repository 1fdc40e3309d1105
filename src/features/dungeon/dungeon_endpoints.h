#pragma once

#include "net/web/endpoint.h"
#include "protocol/dungeon/dungeon_records.h"

/// Tells of the gold that visitors to a dungeon have left, and forgets their visits.
void ShowCollectedVisits(std::int64_t dungeonIdx, int visits, int gold);
/// Closes whatever showed the event of a dungeon, and drops the event.
void EndDungeonEvent(std::int64_t dungeonIdx);

class WWWGetDungeon : public Endpoint<WWWParamInput, GetDungeonParamOutput> {
public:
    WWWGetDungeon() : Endpoint("content/world/getDungeon/") {}

private:
    void OnSuccess() override;
};

class WWWGetDungeonCloseAds : public Endpoint<WWWParamInput, GetDungeonCloseAdsParamOutput> {
public:
    WWWGetDungeonCloseAds() : Endpoint("content/world/getDungeonCloseAds/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
    /// Its list is taken whatever the result, so a failed one is no error to log.
    bool LogsUnhandledFailure(STATE) const override { return false; }
};

/// Replaces all four slots of a dungeon.
class WWWDeployDungeon : public Endpoint<DeployDungeonParamInput, DeployDungeonParamOutput> {
public:
    WWWDeployDungeon() : Endpoint("content/world/deployDungeon/") {}

private:
    void OnSuccess() override;
};

/// Turns a dungeon into another, for its cost or for the item that stands in for that. Each way sends a record of its
/// own name, by which the connect configuration may route it.
template <class Input>
class DungeonRemodelling : public Endpoint<Input, ChangeDungeonParamOutput> {
protected:
    using Endpoint<Input, ChangeDungeonParamOutput>::Endpoint;

private:
    void OnSuccess() override;
};
class WWWChangeDungeon : public DungeonRemodelling<ChangeDungeonParamInput> {
public:
    WWWChangeDungeon() : DungeonRemodelling("content/world/changeDungeon/") {}
};
class WWWChangeDungeonUseItem : public DungeonRemodelling<ChangeDungeonUseItemParamInput> {
public:
    WWWChangeDungeonUseItem() : DungeonRemodelling("content/world/changeDungeonUseItem/") {}
};

/// Raises the extend level of a dungeon, paid for in the same two ways, each by a record of its own name.
template <class Input>
class DungeonExtension : public Endpoint<Input, ExtendDungeonParamOutput> {
protected:
    using Endpoint<Input, ExtendDungeonParamOutput>::Endpoint;

private:
    void OnSuccess() override;
};
class WWWExtendDungeon : public DungeonExtension<ExtendDungeonParamInput> {
public:
    WWWExtendDungeon() : DungeonExtension("content/world/extendDungeon/") {}
};
class WWWExtendDungeonUseItem : public DungeonExtension<ExtendDungeonUseItemParamInput> {
public:
    WWWExtendDungeonUseItem() : DungeonExtension("content/world/extendDungeonUseItem/") {}
};

class WWWCloseDungeon : public Endpoint<CloseDungeonParamInput, CloseDungeonParamOutput> {
public:
    WWWCloseDungeon() : Endpoint("content/world/closeDungeon/") {}

private:
    void OnSuccess() override;
};

class WWWReservesChargeDungeon : public Endpoint<ReservesChargeDungeonParamInput, ReservesChargeDungeonParamOutput> {
public:
    WWWReservesChargeDungeon() : Endpoint("content/world/reservesChargeDungeon/") {}

private:
    void OnSuccess() override;
};

/// Gives up the dungeon found in an area.
class WWWCancelOccupyDungeon : public Endpoint<CancelOccupyDungeonParamInput, CancelOccupyDungeonParamOutput> {
public:
    static void Send(const World& area, Button* button = nullptr);

    WWWCancelOccupyDungeon() : Endpoint("content/world/cancelOccupyDungeon/") {}

private:
    void OnSuccess() override;
};

/// Gives up several found dungeons and essences.
class WWWCancelOccupyDungeonAll : public Endpoint<CancelOccupyDungeonAllParamInput, CancelOccupyDungeonAllParamOutput> {
public:
    WWWCancelOccupyDungeonAll() : Endpoint("content/world/cancelOccupyDungeonAll/") {}

private:
    void OnSuccess() override;
};

/// Pays the holders of a found dungeon to leave it.
class WWWNegotiationCancelOccupyDungeon
    : public Endpoint<NegotiationCancelOccupyDungeonParamInput, NegotiationCancelOccupyDungeonParamOutput> {
public:
    /// Names the area by its index and world id, with the closing advert that it holds.
    static void Send(std::int64_t worldIdx, int worldId, Button* button = nullptr);

    WWWNegotiationCancelOccupyDungeon() : Endpoint("content/world/negotiationCancelOccupyDungeon/") {}

private:
    void OnSuccess() override;
};

class WWWGetDungeonEvent : public Endpoint<WWWParamInput, GetDungeonEventParamOutput> {
public:
    WWWGetDungeonEvent() : Endpoint("content/world/getDungeonEvent/") {}

private:
    void OnSuccess() override;
};

/// Repairs a collapse or settles a strike. The server knows this path only without a trailing slash.
class WWWCompleteDungeonEvent : public Endpoint<CompleteDungeonEventParamInput, CompleteDungeonEventParamOutput> {
public:
    WWWCompleteDungeonEvent() : Endpoint("content/world/completeDungeonEvent") {}

private:
    void OnSuccess() override;
};
