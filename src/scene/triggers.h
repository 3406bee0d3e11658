/*
 * Declares components whose moment of firing is set by the hook they override: Start, OnEnable or
 * OnDisable, with Click methods as a further entry point for taps. Types derived from baseGuizi
 * can take part in its chain, while those derived straight from engine::Component stand outside
 * it. Types with configurable data override Read to take it from engine::Fields, and the in-class
 * initialisers are the values held until then. Scene objects are held through engine::Ref, so a
 * use has to lock the reference and allow for a null result.
 */
#pragma once
// Small triggers of scene views and close-ups: each does one thing when it
// fires (on its first frame, when enabled, when disabled or on a tap) and most
// then complete through the chain of baseGuizi.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "scene/baseGuizi.h"

namespace ui {
// Forward declarations keep the ui headers out of files that include this one; code that touches
// members of these classes must include their headers itself.
class Image;
class SpriteRenderer;
class Text;
}  // namespace ui

class changeOtherOP : public baseGuizi {
public:
    std::string opKey;
    int level = 0;
    int scene = 0;
    bool isOpen = false;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class overOpByFaraway : public baseGuizi {
public:
    std::string path;
    bool isScene = false;
    std::string sceneName;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class checkBoolsOpen : public baseGuizi {
public:
    void OnEnable() override;
};

class OverScene : public baseGuizi {
public:
    void OnEnable() override;
};

// Shares no code with OverScene beyond baseGuizi, so a change to one does not reach the other.
class OverScene1 : public baseGuizi {
public:
    void OnEnable() override;
};

class chose1to2 : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> seleRoot;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

class colorChange : public baseGuizi {
public:
    engine::Ref<engine::Object> changeImage;  // carries a UI image
    engine::Ref<engine::Object> spr;          // carries a sprite renderer
    float time = 0;
    float startValue = 0;
    // With startValue left at 0, the defaults span the range 0 to 1.
    float EndValue = 1;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

class doudongOBJ : public baseGuizi {
public:
    engine::Ref<engine::Object> go;
    float time = 0;
    // The empty braces value-initialise both vectors, so they do not depend on Vec2 having
    // initialisers of its own.
    engine::Vec2 pos{}, rot{};
    void Read(engine::Fields& f) override;
    void Start() override;
};

// Has the same time, pos and rot as doudongOBJ, but holds a name where that type holds an object
// reference.
class doudongScene : public baseGuizi {
public:
    std::string sceneName;
    float time = 0;
    engine::Vec2 pos{}, rot{};
    void Read(engine::Fields& f) override;
    void Start() override;
};

class moveScene : public baseGuizi {
public:
    std::string sceneName;
    float time = 0;
    float posy = 0;
    void Read(engine::Fields& f) override;
    void Start() override;
};

// Counterpart of moveScene with posx in place of posy; the two are separate types, so a shared
// change must be made in both.
class moveScene_X : public baseGuizi {
public:
    std::string sceneName;
    float time = 0;
    float posx = 0;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class QGXQ2 : public baseGuizi {
public:
    engine::Ref<engine::Object> tra;
    bool isClick = true;
    engine::Vec2 start{}, end{};
    float time = 0;
    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    // Not an engine hook, so it runs only when something calls it. It takes no argument, so a tap
    // callback that receives the tapped object has to drop it.
    void Click();
};

class DianjiHuanTu : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> gos;
    int index = 0;
    int clickAmout = 0;
    void Read(engine::Fields& f) override;
    void Awake() override;
    void Click();
};

class loadScene : public baseGuizi {
public:
    std::string sceneName;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

class openTX : public baseGuizi {
public:
    std::string txName;
    void Read(engine::Fields& f) override;
    void Start() override;
};

// Not a baseGuizi, unlike openTX, so it has no chain step to complete.
class enterTX : public engine::Component {
public:
    std::string str;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

class exitTX : public engine::Component {
public:
    void Start() override;
};

class returnOnly : public engine::Component {
public:
    engine::Ref<engine::Object> return_btn;
    void Start() override;
    void Click(engine::Object* tr);
};

// TextFor is static and depends only on its argument, so it can be called without an instance. A
// code such as "en" falls under the "any other" case.
class Event_phone : public engine::Component {
public:
    engine::Ref<engine::Object> return_btn;
    engine::Ref<engine::Object> te;  // the text of child "info"
    void Start() override;
    void Click(engine::Object* go);
    // The line for a system language ("zh", "ja" or any other).
    static std::string TextFor(const std::string& language);
};

class heidInventory : public baseGuizi {
public:
    void Start() override;
};

class GoScene : public baseGuizi {
public:
    // Starts at 1, whereas changeOtherOP::level starts at 0.
    int level = 1;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

class deadOP : public baseGuizi {
public:
    int toscreen = 0;
    int talkId = 0;
    int deadToLiveTalkId = 0;
    std::string pos_name;
    float pos = 0;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

class payMoney : public baseGuizi {
public:
    int payCount = 0;
    engine::Ref<engine::Object> SuccessTr;
    engine::Ref<engine::Object> failTr;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

// Overrides both Start and OnEnable. With isInit starting false, OnEnable can tell an enabling
// that comes before initialisation from a later one.
class changeBGAudio : public engine::Component {
public:
    std::string changeMusicPath;
    bool isInit = false;
    void Read(engine::Fields& f) override;
    void Start() override;
    void OnEnable() override;

private:
    void Play();
};

// Unrelated to QGXQ2 despite the similar name; case matters when referring to either.
class Qgxq1 : public baseGuizi {
public:
    void OnEnable() override;
};

class StartTalk : public engine::Component {
public:
    engine::Ref<engine::Object> showGo;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

class IsOneBtnShow : public engine::Component {
public:
    engine::Ref<engine::Object> fristShow;
    engine::Ref<engine::Object> talkedShow;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

class OpenHeidOBJ : public baseGuizi {
public:
    int theKey = 0;
    engine::Ref<engine::Object> openItem;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

class initEventno : public engine::Component {
public:
    void OnEnable() override;
};

// The one type here that hooks OnDisable, so it acts when its object is switched off rather than
// when it appears.
class s7_guizi5_returnTalk : public engine::Component {
public:
    void OnDisable() override;
};

class s12_7_chudian : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> objs;
    void Read(engine::Fields& f) override;
    void OnEnable() override;
};

class s1_zz1_weachBoCanGet : public baseGuizi {
public:
    std::vector<engine::Ref<engine::Object>> show;
    // Nothing in the type ties the length of info to that of show, so the size of one is no bound
    // for indexing the other.
    std::vector<engine::Ref<engine::Object>> info;
    void Read(engine::Fields& f) override;
    void Start() override;
};

class destoryOtherOBJ : public engine::Component {
public:
    engine::Ref<engine::Object> obj;
    void Read(engine::Fields& f) override;
    void Start() override;
};

// Adds nothing to baseGuizi and behaves exactly like it, yet remains a distinct type that can be
// looked up separately.
class deadOP_1 : public baseGuizi {};
class getEndEvent : public baseGuizi {};
// Likewise an empty type, but on engine::Component, so it has none of the baseGuizi behaviour.
class ItemInfoInfo : public engine::Component {};
