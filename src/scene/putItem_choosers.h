#pragma once
// Targets that react to the item used without showing a place: four choose by
// the item which object the completion opens (cans and bottles, four pieces, any
// item, a door and two items), two only check the item (a bottle that can be
// used every 2 s, an item of a list that is kept).
#include <string>
#include <vector>

#include "scene/putItemFlows.h"

class putItem_op_Event_s1_zz1_2 : public putChooser {
public:
    using EventHandler = std::function<void()>;

    engine::Ref<engine::Object> item1, item2, item3, item4;

    void Read(engine::Fields& f) override;

protected:
    void Accepted(engine::Object* slot, const std::string& name) override;
    void Redo(const std::string& name) override;

private:
    void ChooseFor(const std::string& name);
};

// The fan's pieces and its ball: complete once, saving the put.
class putFanTarget : public putChooser {
public:
    void over(int id, engine::Object* obj);

protected:
    void Accepted(engine::Object* slot, const std::string& name) override;
    void Redo(const std::string& name) override;
    // Sets the object to open; false when there is none for the item.
    virtual bool ChooseFor(const std::string& name) = 0;
};

class putItem_op_fan_fm : public putFanTarget {
public:
    using EventHandler = std::function<void()>;

    std::vector<engine::Ref<engine::Object>> showOBJs;

    // Index into showOBJs of a piece, -1 for a name that is none of the four.
    static int GetIndexShow(const std::string& itemName);

    void Read(engine::Fields& f) override;

protected:
    bool ChooseFor(const std::string& name) override;
};

class putItem_op_fan_qiu : public putFanTarget {
public:
    using EventHandler = std::function<void()>;

protected:
    // The open list stays as the scene data has it.
    bool ChooseFor(const std::string&) override { return true; }
};

class putItem_op_scene6_men : public putChooser {
public:
    using EventHandler = std::function<void()>;

    engine::Ref<engine::Object> itemRoot;
    std::vector<engine::Ref<engine::Object>> objList;

    void Read(engine::Fields& f) override;
    void Start() override;

protected:
    void Accepted(engine::Object* slot, const std::string& name) override;
};

class s11_putItem_op_kongnaip : public putChooser {
public:
    using EventHandler = std::function<void()>;

    std::string useItem;
    bool canUse = true;

    void Read(engine::Fields& f) override;

protected:
    bool Fits(const std::string& name) override { return name == "g1_s11_knnp"; }
    void Accepted(engine::Object* slot, const std::string& name) override;
};

class shifoushiyongchuzi : public putChooser {
public:
    shifoushiyongchuzi() {
        testsOver_ = false;
        testsCanOp_ = false;
        answersNoFit_ = false;
    }

protected:
    void Accepted(engine::Object*, const std::string&) override { onOpen(); }
};
