/*
 * Declares the monster requests, each tying a server path to its input and output records. Sending
 * is left to Endpoint; a class here adds its path and a private OnSuccess that files the answer.
 */
#pragma once

#include "net/web/endpoint.h"
#include "protocol/monsters/monster_records.h"

/// Replaces the whole roster.
class WWWGetMonster : public Endpoint<WWWParamInput, GetMonsterParamOutput> {
public:
    WWWGetMonster() : Endpoint("content/monster/getMonster/") {}

private:
    void OnSuccess() override;
};

// Stores the popular monsters together with the _woy value of the same answer.
class WWWGetPopularMonster : public Endpoint<WWWParamInput, GetPopularMonsterParamOutput> {
public:
    // Unlike the other requests here, this one switches _isCheckRecv off.
    WWWGetPopularMonster() : Endpoint("content/monster/getPopularMonster/") { _webFormat._isCheckRecv = false; }

private:
    void OnSuccess() override;
};

// Adds the answer's monster ids to the account one by one.
class WWWGetCatchMonsterPerfect : public Endpoint<WWWParamInput, GetCatchMonsterPerfectParamOutput> {
public:
    WWWGetCatchMonsterPerfect() : Endpoint("content/monster/getCatchMonsterPerfect/") {}

private:
    void OnSuccess() override;
};

// Takes the lock state from the answer, not from the request.
class WWWLockMonster : public Endpoint<LockMonsterParamInput, LockParamOutput> {
public:
    WWWLockMonster() : Endpoint("content/monster/lockMonster/") {}

private:
    void OnSuccess() override;
};

class WWWSellMonster : public Endpoint<SellMonsterParamInput, SellMonsterParamOutput> {
public:
    WWWSellMonster() : Endpoint("content/monster/sellMonster/") {}

private:
    void OnSuccess() override;
};

// Brings the new storage limit along with both cash balances.
class WWWExtendMonsterStorage : public Endpoint<WWWParamInput, ExtendStorageParamOutput> {
public:
    WWWExtendMonsterStorage() : Endpoint("content/monster/extendMonsterStorage/") {}

private:
    void OnSuccess() override;
};

// Raises a monster by one level, then opens the effect with the material used.
class WWWEnchantMonster : public Endpoint<EnchantMonsterParamInput, EnchantMonsterParamOutput> {
public:
    WWWEnchantMonster() : Endpoint("content/monster/enchantMonster/") {}

private:
    void OnSuccess() override;
};

/// Enchants a monster by one level for each material.
class WWWEnchantMonsterAll : public Endpoint<EnchantMonsterAllParamInput, EnchantMonsterParamOutput> {
public:
    WWWEnchantMonsterAll() : Endpoint("content/monster/enchantMonsterAll/") {}

private:
    void OnSuccess() override;
};

// The level in the request is the one before the enchant.
class WWWEnchantMonsterSkill : public Endpoint<EnchantMonsterSkillParamInput, EnchantMonsterSkillParamOutput> {
public:
    WWWEnchantMonsterSkill() : Endpoint("content/monster/enchantMonsterSkill/") {}

private:
    void OnSuccess() override;
};
