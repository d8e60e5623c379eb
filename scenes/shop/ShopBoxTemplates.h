#pragma once
// ShopBoxTemplates: registers the templates of the shop's purchase, result and probability boxes and its opening effect.

class ShopBoxTemplates {
public:
    ShopBoxTemplates() = delete;
    static void RegisterTemplates();
};
