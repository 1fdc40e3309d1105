#pragma once

#include "ui/popup/popup_base.h"

struct UnionDataParam;

class PopupUnionNew : public Popup<PopupType::Union_New> {
public:
    void UpdateUnionList() { NotBuilt(); }
};

class PopupUnionMake : public Popup<PopupType::UnionMake> {
public:
    void UpdatePopup() { NotBuilt(); }
};

class PopupUnionDetail : public Popup<PopupType::UnionDetail> {
public:
    void UpdateUnionDetail(const Shared<UnionDataParam>& data) { NotBuilt(); }
};
