#pragma once
// UIAttach<T>: a plain attachment type whose hooks do nothing.
template <class T>
class UIAttach {
public:
    void Init() {}
    void Clear() {}
    void SetActive(bool) {}
};
