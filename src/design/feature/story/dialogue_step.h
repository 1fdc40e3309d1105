#pragma once

#include "design/row_reader.h"

/// One screen of dialogue in a scenario or a tutorial.
struct DialogueStep {
    enum class DescLocation { None, Top, Center, Bottom };
    enum class CharacterPosition { Left = 1, Right, Nothing, BossRight, MonsterRight, MonsterLeft };

    int _group = 0;
    /// Counts from 1 within the group.
    int _step = 0;
    DescLocation _descLocation{};
    int _languageID = 0;
    CharacterPosition _characterPosition{};
    float _characterScale = 1;
    std::string _rigFolder;
    std::string _rigData;
    std::string _rigAnimation;
    /// The portrait, for a speaker without a figure.
    std::string _characterImage;
    std::string _animation;
    std::string _characterSkin;
    std::string _prefab;
    bool _isBackground = false;
    bool _isTouchScreen = false;
    bool _isSkip = false;
    /// Read from the last step.
    int _rewardID = 0;
    int _rewardValue = 0;
    /// The speaker.
    int _name = 0;
    /// The label in the story book.
    int _tabName = 0;

    void ReadDialogueStep(const RowReader& node, std::string_view groupColumn);
};
