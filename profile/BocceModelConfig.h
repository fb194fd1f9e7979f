#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ConfigAsset.h"
#include "foundation/FloatRange.h"
#include "profile/records/BoccePropertyType.h"

class BocceAssembler;

namespace engine {
class Prefab;
class SceneObject;
}  // namespace engine

// How a ball is built in 3D ("BocceModelConfig"): per part type, its models and its looks (a model and a
// texture each).
class BocceModelConfig : public ConfigAsset {
public:
    static constexpr const char* kResourceName = "BocceModelConfig";
    static constexpr const char* kTextureFolder = "BocceTextures/";

    class BoccePart;

    class ModelLook {
    public:
        int modelID = 0;  // index into the part's models
        std::string textureName;
        int dollarPrice = 0;
        int coinPrice = 0;
        float lineLength = 1;
        int index = 0;
        const BoccePart* part = nullptr;

        // The texture's resource name, none without a texture name. Textures are known by name only.
        std::optional<std::string> FetchTexture(BoccePropertyType type) const;
        bool isOwned() const;
        void Init(const BoccePart* part, int index);
    };

    // How many looks a peer of an older protocol version knows.
    struct Version {
        struct CountVersion {
            int maxVersionWithCount = 0;
            int count = 0;
        };
        std::vector<CountVersion> versions;

        int getCountForVersion(int version, int listCount) const;
    };

    class BoccePart {
    public:
        BoccePropertyType type = BoccePropertyType::BocceBall;
        std::vector<const engine::Prefab*> model;
        std::vector<ModelLook> look;
        Version versions;
        FloatRange lengthRange{1, 1};

        void Init();
        // Builds the part on the ball, or only re-textures it when the ball has that model already. An
        // index outside the looks is clamped; a part without looks builds nothing.
        void ApplyLook(BocceAssembler& bocceAssembler, int lookIndex) const;
        // An active copy of the look's model, textured; null when the look names no model.
        engine::SceneObject* CreateBoccePart(const ModelLook& newLook) const;
        void ChangeTexture(engine::SceneObject& boccePart, const ModelLook& newLook) const;
        // Null only when the part has no looks.
        const ModelLook* GetModelLook(int index) const;
    };

    // Null when the asset is missing or unreadable (logged once).
    static const BocceModelConfig* instance();
    // Tests: uses `config` (null: none) until the engine is reset; Init runs on it.
    static void SetInstanceForTests(std::unique_ptr<BocceModelConfig> config);

    void Init();
    // The loader's step after each load.
    void Validate() { Init(); }
    void ReadJson(const AssetReader& reader) override;

    const BoccePart* GetBoccePart(int index) const;
    // Builds the player's own ball: every part in the look the profile has chosen.
    void CreateBocce(BocceAssembler& bocceAssembler) const;
    void DeleteBocce(BocceAssembler& bocceAssembler) const;

    std::vector<BoccePart> bocceModels;
    FloatRange difficultyMultRange{1, 1};
};
