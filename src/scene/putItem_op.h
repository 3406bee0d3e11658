#pragma once
// Put targets. putItem_op: each accepted item has its own place, a put is final,
// the target completes when every place is filled. putItem_op_canGet: numbered
// places that take items and give them back, saved as one list, complete when
// the list equals the answer.
#include "scene/putItemFlows.h"

class putItem_op : public putPlaceTarget {
public:
    using EventHandler = std::function<void()>;
};

class putItem_op_canGet : public putTakeTarget {
public:
    using EventHandler = std::function<void()>;

    engine::Ref<engine::Object> checkObj;

    void Click(engine::Object* tr) override;

    void Read(engine::Fields& f) override;
};
