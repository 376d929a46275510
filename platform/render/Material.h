#pragma once

#include <memory>
#include <string_view>

#include "platform/math.h"
#include "platform/render/Texture.h"

enum class BlendMode { Alpha, Additive };

enum class MaterialProperty {
    MainTex,      // "_MainTex": a mesh's front
    SecondTex,    // "_SecondTex": a mesh's back
    TopColor,     // "_TopColor": the top of a vertical gradient multiplied into what is drawn; white
    BottomColor,  // "_BottomColor": its bottom; white
    BackColor,    // "_BackColor": paper laid over a mesh's back, as opaque as its alpha; clear
    GrayAmount,   // "_GrayAmount": 0 colour, 1 grey
};

// How something is drawn beyond its colour. A new material changes nothing; copy one with `Clone`.
class Material {
public:
    // Throws std::invalid_argument for an unknown name, as the accessors do for a property of another type.
    static MaterialProperty PropertyId(std::string_view name);

    std::shared_ptr<Material> Clone() const;

    float GetFloat(MaterialProperty property) const;
    void SetFloat(MaterialProperty property, float value);
    Color GetColor(MaterialProperty property) const;
    void SetColor(MaterialProperty property, Color value);
    const TexturePtr& GetTexture(MaterialProperty property) const;
    void SetTexture(MaterialProperty property, TexturePtr value);

    // Scrolls a simple or tiled sprite, which wraps around; 1 is the sprite's whole size.
    Vector2 MainTextureOffset() const { return mainTextureOffset; }
    void SetMainTextureOffset(Vector2 value) { mainTextureOffset = value; }
    BlendMode Blend() const { return blend; }
    void SetBlend(BlendMode value) { blend = value; }
    // Draws the texture's shape in white, so that the colour alone paints it.
    bool IsSilhouette() const { return isSilhouette; }
    void SetSilhouette(bool value) { isSilhouette = value; }

private:
    TexturePtr textures[2];
    Color colors[3] = {{1, 1, 1, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}};
    float floats[1] = {0};
    Vector2 mainTextureOffset;
    BlendMode blend = BlendMode::Alpha;
    bool isSilhouette = false;
};

using MaterialPtr = std::shared_ptr<Material>;
