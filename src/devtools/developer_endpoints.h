#pragma once

#include "devtools/developer_records.h"
#include "net/web/endpoint.h"

/// For developers: gives a number of one item, with an enchant level and option for equipment.
class WWWTestAddItem : public Endpoint<TestAddItemParamInput, TestAddItemParamOutput> {
public:
    WWWTestAddItem() : Endpoint("test/testAddItem/") {}

private:
    void OnSuccess() override;
};

/// For developers: fills the purse with gold, event cash and every other currency.
class WWWTestGoldCash : public Endpoint<WWWParamInput, TestGoldCashParamOutput> {
public:
    WWWTestGoldCash() : Endpoint("test/testGoldCash/") {}

private:
    void OnSuccess() override;
};

/// For developers: makes a story scene unseen again.
class WWWScenarioReset : public Endpoint<ScenarioResetParamInput, ScenarioResetParamOutput> {
public:
    WWWScenarioReset() : Endpoint("test/scenarioReset/") {}

private:
    void OnSuccess() override;
};

/// For developers: ends every wait before the next battle of a place.
class WWWTestClearBattleTime : public Endpoint<> {
public:
    WWWTestClearBattleTime() : Endpoint("test/testClearBattleTime/") {}

private:
    void OnSuccess() override;
};

/// For developers: forgets every collection and every collection reward taken.
class WWWTestResetCollection : public Endpoint<> {
public:
    WWWTestResetCollection() : Endpoint("test/testResetCollection/") {}

private:
    void OnSuccess() override;
};
