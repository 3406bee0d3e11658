#pragma once
// The achievement galleries: the registry gallery of named achievements with its
// rows, the wall of awarded slots, the flag file and its list.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

// Gallery of the achievement registry ("CJManagerText").
class showCJPanel_home : public engine::Component {
public:
    static inline engine::Ref<showCJPanel_home> instance;
    engine::Ref<engine::Object> content, close, showTextbg;
    engine::Ref<ui::Text> showText;
    // Row object name -> registry id.
    std::map<std::string, std::string> dictInfo;
    std::vector<engine::tween::TweenPtr> fades;
    int timeID = 0;

    // The table of rows and ids.
    static const std::map<std::string, std::string>& RowIds();

    void Read(engine::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;
    // Fades the detail text in, holds it 3 s, fades it out.
    void showDetail(int detailId);

private:
    void StopDetail();
};

// One row of the registry gallery.
class showCJItemInfo : public engine::Component {
public:
    engine::Ref<engine::Object> click;
    engine::Ref<ui::Text> text;
    bool isHeidCJ = false;
    int ItemNameID = 0;
    int detailID = 0;

    void Read(engine::Fields& f) override;
    void Start() override;
    // Named (and tappable) once earned, or always when not hidden.
    bool Named() const;
    void onClick();
};

// Wall of achievement slots ("cj" + n: 0 locked, 1 earned and new, 2 shown).
class ChengjiuPanel : public engine::Component {
public:
    engine::Ref<engine::Object> root;

    void Read(engine::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Click(engine::Object* go);
    void HidePanel();

private:
    void Refresh();
    bool hiding_ = false;
};

// The achievement flag file "MyData.txt": seven lines of "0" or "1".
class WRText : public engine::Component {
public:
    static inline engine::Ref<WRText> instance;
    std::vector<std::string> infoall;

    static std::string FilePath();
    // Creates the file with seven "0" lines when it is missing; false when it
    // cannot be written (logged).
    static bool EnsureFile();
    // The file's lines; a file that cannot be opened reads as no lines.
    static std::vector<std::string> ReadLines();
    // Line index is "1".
    static bool LineSet(int index);

    void Start() override;
    bool GetInfo(int index);
};

// The HUD's list of the flag file's achievements; also the achievement panel.
class CJPanel : public engine::Component {
public:
    void Awake() override;
    void close();

private:
    bool closing_ = false;
};
