/*
 * Checks what the player reads in each system language: the fixed strings of langChange, and the
 * label child that langue_change leaves visible. The language is set before the strings are read
 * or the component is added. The component needs its children in place beforehand and one frame to
 * make its choice.
 */
#include <string>
#include <vector>

#include "TableFixture.h"
#include "ui/langChange.h"
#include "ui/langue_change.h"

using engine::SystemLanguage;

namespace {

class LanguageStrings : public TableFixture {};

TEST_F(LanguageStrings, FixedTextsPerLanguage) {
    struct Case {
        SystemLanguage lang;
        const char* text1;
        const char* eachTips;
        const char* review;
        const char* freeGold;
    };
    // The fallback is decided per text, not per language. Russian takes the English sentence for
    // text1 but has its own hint and gold texts, and Traditional Chinese shares the Simplified
    // review text. A new language therefore needs all four columns checked.
    const Case cases[] = {
        {SystemLanguage::Chinese, "必须先打通上一关", "十二个金币可以解锁一页提示", "评论游戏", "给个好评"},
        {SystemLanguage::ChineseSimplified, "必须先打通上一关", "十二个金币可以解锁一页提示", "评论游戏", "给个好评"},
        {SystemLanguage::ChineseTraditional, "必須先打通上一關", "十二個金幣可以解鎖一頁提示", "评论游戏", "給個好評"},
        {SystemLanguage::Japanese, "私たちは、ハードルを乗り越える必要があります",
         "各ページのロックを解除するには12個の金貨が必要です", "Review game", "好評を与える"},
        {SystemLanguage::Korean, "우리는 장애물을 통과해야한다",
         "각 페이지의 잠금을 해제하려면 12 개의 금화가 필요합니다.", "Review game", "여기 개 호평"},
        {SystemLanguage::French, "Nous devons franchir l'obstacle", "Débloquer chaque page nécessite 12 pièces d'or",
         "Review game", "- un éloge"},
        {SystemLanguage::German, "Wir müssen über die Hürde", "Die Freischaltung jeder Seite erfordert 12 Goldmünzen",
         "Review game", "Geben sie ein Großes lob"},
        {SystemLanguage::Russian, "You have to get through the last level", "12 золото отпереть один подсказка",
         "Review game", "дать  высокую оценку"},
        {SystemLanguage::Portuguese, "You have to get through the last level",
         "Each tips can be unlocked with 12 gold coins", "Review game", "Give a good opinion"},
    };
    for (const auto& c : cases) {
        // Adds the language number to a failure message, since the failing line is the same for
        // each row.
        SCOPED_TRACE(static_cast<int>(c.lang));
        SetLanguage(c.lang);
        EXPECT_EQ(langChange::text1(), c.text1);
        EXPECT_EQ(langChange::GetEachTipsText(), c.eachTips);
        EXPECT_EQ(langChange::PJToGetCoins(), c.review);
        EXPECT_EQ(langChange::GetFreeGoldPJText(), c.freeGold);
    }
}

// Both Chinese variants share the child "cn", and Portuguese, which has no child of its own here,
// falls back to "en".
TEST_F(LanguageStrings, LangueChangeShowsExactlyTheMatchingChild) {
    const std::pair<SystemLanguage, std::string> cases[] = {
        {SystemLanguage::Chinese, "cn"},  {SystemLanguage::ChineseTraditional, "cn"},
        {SystemLanguage::Japanese, "jp"}, {SystemLanguage::Portuguese, "en"},
        {SystemLanguage::English, "en"},
    };
    for (const auto& [lang, shown] : cases) {
        SCOPED_TRACE(shown);
        SetLanguage(lang);
        auto* root = engine::Object::Create("label");
        for (const char* name : {"cn", "jp", "en", "other"}) engine::Object::Create(name, root);
        // Hidden beforehand, so the Japanese case passes only if the component switches the wanted
        // child on as well as the others off. The child "other" matches no language and must end
        // up hidden in each case.
        root->FindChild("jp")->SetActive(false);
        root->AddComponent<langue_change>();
        Frame();
        for (auto* child : root->Children())
            EXPECT_EQ(child->activeSelf(), child->name() == shown) << child->name();
    }
}

// The fallback to "en" depends on the language, not on which children exist. With Japanese set and
// no "jp" child, the label shows nothing even though "en" is there, and the log names the missing
// child.
TEST_F(LanguageStrings, LangueChangeWithoutTheWantedChildHidesAllAndLogs) {
    SetLanguage(SystemLanguage::Japanese);
    auto* root = engine::Object::Create("label");
    engine::Object::Create("cn", root);
    engine::Object::Create("en", root);
    root->AddComponent<langue_change>();
    Frame();
    for (auto* child : root->Children()) EXPECT_FALSE(child->activeSelf()) << child->name();
    EXPECT_TRUE(engine::Log::Contains("jp"));
}

}  // namespace
