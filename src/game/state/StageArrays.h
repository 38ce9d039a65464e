#pragma once
// The nine arrays that the live stage state and the stage's save record share, in the record's key order,
// so that copying them either way lists them once.
template <class Live, class Record, class F>
void forEachStageArray(Live& live, Record& record, F&& f) {
    f(live.bagSlotFull, record.bagSlotFull);
    f(live.bagSlotItem, record.bagSlotItem);
    f(live.isUsingItem, record.isUsingItem);
    f(live.actionItemName, record.actionItemName);
    f(live.onlyHavePart, record.onlyHavePart);
    f(live.havePart, record.havePart);
    f(live.haveTarget, record.haveTarget);
    f(live.haveAction, record.haveAction);
    f(live.haveUsingObject, record.haveUsingObject);
}
