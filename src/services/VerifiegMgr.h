#pragma once
// Real-name verification and the minors' play window: the player enters a name
// and an ID number, a verification service checks the pair over HTTPS, and a
// verified minor may then play only from 20:00 to 21:59 on Fridays, weekends
// and listed holidays (never on listed make-up workdays).
//
// Neither the name nor the ID number is kept: a success stores the birth date
// alone, which is all the adult test needs.
#include <ctime>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
class InputField;
}

struct VerifiegDataUrl {
    std::string appKey;
    std::string userId;
    std::string ai;
    std::string idNum;
    std::string name;
    // Compact JSON, members in this order.
    std::string ToJson() const;
};

struct VerifiegResult {
    std::string code;
    std::string msg;
    std::string data;
    // False (and code left empty) when the text is not such an object.
    static bool FromJson(const std::string& text, VerifiegResult& out);
};

class VerifiegMgr : public engine::Component {
public:
    static inline engine::Ref<VerifiegMgr> incetence;
    static inline const char* kPath = "/yunsdk/api/v5/ios/antiaddiction/realname/verify";

    std::string verifieg_name;
    std::string verifieg_num;
    engine::Ref<ui::InputField> inputField_name;
    engine::Ref<ui::InputField> inputField_number;
    engine::Ref<ui::Button> commit_verifiegMes;
    engine::Ref<engine::Object> Verified_Input, Verified_Error, Verified_Success, Verified_TimeOut;
    engine::Ref<engine::Object> ErrorMes;
    std::vector<std::string> dates_holiDay = {
        "20220403", "20220404", "20220405", "20220430", "20220501", "20220502", "20220503",
        "20220504", "20220603", "20220604", "20220605", "20220910", "20220911", "20220912",
        "20221001", "20221002", "20221003", "20221004", "20221005", "20221006", "20221007"};
    std::vector<std::string> dates_not_holiDay = {"20220402", "20220424", "20220507", "20221008", "20221009"};
    // Endpoint and key from the service settings.
    std::string url;
    std::string appKey;
    std::string userId;

    void Read(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void VerifiegStar();
    void OnClickVerifyNumber();
    void VerifiegStar(const std::string& name, const std::string& num);
    void VerifiegHandle(const std::string& code);
    void VerifiegEnd();
    void ShowVerifiegUI(engine::Object* page);
    void ShowErrorMes(const std::string& msg);
    void OnclickQuit();
    bool is18Check(const std::string& num) const;
    bool IsWordDay() const;
    bool isCanGame();
    void Post(const std::string& json);

    // Adult on the given day (the 18th birthday counts).
    static bool IsAdult(int birthYear, int birthMonth, int birthDay, const std::tm& today);
    // 32 decimal digits, uniformly drawn.
    static std::string RandomDigits(int count);

    int timeOutRoutine() const { return timeOutRoutine_; }
    int requestId() const { return requestId_; }

private:
    void TimeOutCheck();
    void RequestFailed(const std::string& error);
    bool StoredAdult();
    float toastAlpha_ = 0;
    int timeOutRoutine_ = 0;
    int requestId_ = 0;
};
