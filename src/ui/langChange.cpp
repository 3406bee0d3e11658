/*
 * Serves short fixed texts chosen by the system language. Each public method lists its
 * translations as a Variants row and passes it to Pick, which asks the engine for the language and
 * returns the matching entry or the English one. Nothing is stored, so the language is looked up
 * again on each call.
 */
#include "ui/langChange.h"

#include "platform/engine/App.h"

namespace {
// One text per language variant; an empty entry falls back to `other`.
struct Variants {
    // The rows below are filled by position, so a field added or moved here shifts the texts of
    // every method.
    const char* chinese;
    const char* traditional;
    const char* japanese;
    const char* korean;
    const char* french;
    const char* german;
    const char* russian;
    const char* other;
};

std::string Pick(const Variants& v) {
    const char* text = nullptr;
    switch (engine::App::systemLanguage()) {
        case engine::SystemLanguage::Chinese:
        case engine::SystemLanguage::ChineseSimplified: text = v.chinese; break;
        case engine::SystemLanguage::ChineseTraditional: text = v.traditional; break;
        case engine::SystemLanguage::Japanese: text = v.japanese; break;
        case engine::SystemLanguage::Korean: text = v.korean; break;
        case engine::SystemLanguage::French: text = v.french; break;
        case engine::SystemLanguage::German: text = v.german; break;
        case engine::SystemLanguage::Russian: text = v.russian; break;
        default: break;
    }
    // Only a null entry falls back; an empty literal would be returned as it is. The last entry
    // must therefore not be null.
    return text ? text : v.other;
}
}  // namespace

std::string langChange::text1() {
    // Russian is null here, so a Russian system gets the English sentence.
    return Pick({"必须先打通上一关", "必須先打通上一關", "私たちは、ハードルを乗り越える必要があります",
                 "우리는 장애물을 통과해야한다", "Nous devons franchir l'obstacle", "Wir müssen über die Hürde",
                 nullptr, "You have to get through the last level"});
}

std::string langChange::GetEachTipsText() {
    return Pick({"十二个金币可以解锁一页提示", "十二個金幣可以解鎖一頁提示",
                 "各ページのロックを解除するには12個の金貨が必要です",
                 "각 페이지의 잠금을 해제하려면 12 개의 금화가 필요합니다.",
                 "Débloquer chaque page nécessite 12 pièces d'or",
                 "Die Freischaltung jeder Seite erfordert 12 Goldmünzen", "12 золото отпереть один подсказка",
                 "Each tips can be unlocked with 12 gold coins"});
}

std::string langChange::PJToGetCoins() {
    return Pick({"评论游戏", "评论游戏", nullptr, nullptr, nullptr, nullptr, nullptr, "Review game"});
}

std::string langChange::GetFreeGoldPJText() {
    return Pick({"给个好评", "給個好評", "好評を与える", "여기 개 호평", "- un éloge", "Geben sie ein Großes lob",
                 "дать  высокую оценку", "Give a good opinion"});
}
