/*
 * Loads the templates through UITemplate and keeps only the four item icons. The typed accessors
 * pass through Template and so trigger the icon load as well.
 */
#include "app/AppResc.h"

#include "ui/UITemplate.h"

engine::Ref<engine::Object> AppResc::ItemIcon_100() {
    LoadItemIcons();
    return itemIcon100;
}

engine::Ref<engine::Object> AppResc::ItemIcon_140() {
    LoadItemIcons();
    return itemIcon140;
}

engine::Ref<engine::Object> AppResc::ItemIcon_172() {
    LoadItemIcons();
    return itemIcon172;
}

engine::Ref<engine::Object> AppResc::ItemIcon_256() {
    LoadItemIcons();
    return itemIcon256;
}

engine::Ref<engine::Object> AppResc::Template(const std::string& folder, const std::string& asset) {
    LoadItemIcons();
    return UITemplate::Load(folder, "", asset);
}

// An engine restart drops every template: then none is held and they load again.
void AppResc::LoadItemIcons() {
    // One held icon is enough to skip the load, so a single missing template is not retried while
    // another is held. With none held, the next call loads all four again.
    if (itemIcon100 || itemIcon140 || itemIcon172 || itemIcon256) return;
    itemIcon100 = UITemplate::Load("In_Common", "ItemIcon", "ItemIcon100");
    itemIcon140 = UITemplate::Load("In_Common", "ItemIcon", "ItemIcon140");
    itemIcon172 = UITemplate::Load("In_Common", "ItemIcon", "ItemIcon172");
    itemIcon256 = UITemplate::Load("In_Common", "ItemIcon", "ItemIcon256");
}
