#pragma once
// ShopTemplates: registers the templates of the shop scene and its lists.

class ShopTemplates {
public:
    ShopTemplates() = delete;
    static void RegisterTemplates();
};
