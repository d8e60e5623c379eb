#pragma once
// RankingBattleTemplates: registers the templates of the ranking battle scene, its pages, list and rewards.

class RankingBattleTemplates {
public:
    RankingBattleTemplates() = delete;
    static void RegisterTemplates();
};
