/*
 * Registers the reader that builds an Attribute component from an object's data fields, with a
 * normal surface and target 0 as defaults.
 */
#include "ball/Attribute.h"

#include "engine/core/ObjectData.h"

void Attribute::RegisterReader() {
    engine::ObjectData::RegisterComponent(
        "Attribute", [](const engine::Ref<engine::Object>& object, const nlohmann::json& fields,
                        const engine::ObjectDataContext& context) {
            const std::string name = context.ReadString(fields, "attribute", engine::EnumName(MeshAttribute::NN_Normal));
            std::optional<MeshAttribute> kind = engine::EnumFromName<MeshAttribute>(name);
            // Tested before the component is added, so a refused name leaves the object without a
            // half-filled one.
            if (!kind) {
                context.Error("unknown surface attribute '" + name + "'");
                return false;
            }
            engine::Ref<Attribute> attribute = object->AddComponent<Attribute>();
            attribute->m_MeshAttrib = *kind;
            attribute->targetID = context.ReadInt(fields, "targetID", 0);
            return true;
        });
}
