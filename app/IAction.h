#pragma once
// IAction: a deferred action run by key (AppMove).
class IAction {
public:
    virtual ~IAction() = default;
    virtual void Action() = 0;
};
