#pragma once

#include "platform/runtime/runtime.h"

struct DesignCharacterSkinData;

struct SkinData {
    int _id = 0;
    Shared<DesignCharacterSkinData> _designCharacterSkin;
};

/// The skins that the account owns.
class SkinManager {
public:
    static SkinManager& Instance() { return Service<SkinManager>(); }

    void Clear() { *this = {}; }
    void SetSkin(const List<int>& skinIds);
    /// Passes over a skin that is owned already or has no design.
    void AddSkin(int skinId);
    bool IsBuy(int skinId) const { return _skinList.Contains(skinId); }
    List<SkinData> FindSkinData(int characterId) const { return _characterSkinList.Get(characterId); }
    const List<int>& GetSkinList() const { return _skinList; }

private:
    List<int> _skinList;
    OrderedMap<int, List<SkinData>> _characterSkinList;
};
