#pragma once

#include "design/core/heroes/lord/design_title.h"
#include "ui/popup/popup_base.h"

/// Every title in pages of seven: which are held, which to wear, their rewards and the way to their details.
class PopupTitleNameSetting : public Popup<PopupType::TitleNameSetting> {
public:
    static constexpr int _rowCount = 7;

    void InitPopup();
    /// Shows the worn title and redraws the page.
    void UpdateInfo();
    void UpdatePage(int page);
    void UpdateSelect();
    void SelectTitle(Button& button);
    void Message(Button& button) override;

    static bool CheckEnableTitle(const DesignTitleData& title);
    /// True when `a` is listed before `b`: new ones, then held ones, then by order.
    static bool SortList(const Shared<DesignTitleData>& a, const Shared<DesignTitleData>& b);
    /// The page shown after `page` when paging forwards or backwards, round the ends.
    static int NextPage(int page, int pageCount, bool forwards);

    int CurrentPage() const { return _curPage; }
    int PageCount() const { return _titleList.Count(); }
    int SelectedTitle() const { return _selectTitleID; }

private:
    OrderedMap<int, List<Shared<DesignTitleData>>> _titleList;
    int _curPage = 0;
    int _selectTitleID = -1;
    OrderedMap<int, Handle<Node>> _objList;
};

/// How a title is earned and what it pays.
class PopupTitleNameGetInfo : public Popup<PopupType::TitleNameGetInfo> {
public:
    void InitPopup(int titleId);
    void Message(Button& button) override;

    /// The title's condition with its figures put in.
    static std::string ConditionText(const DesignTitleData& title, int curValue);
};

/// The reward just received for a title; it closes by itself when its clip ends.
class PopupTitleGetReward : public Popup<PopupType::TitleGetReward> {
public:
    void InitPopup(int itemId, int count);
    void AnimationEnd();
    void Message(Button& button) override {}
};
