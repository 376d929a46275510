/*
 * Keeps a material's properties in one array per type and finds each property's place by its
 * distance from the first of that type. Every accessor goes through Slot, which throws on a
 * property of another type before an array is touched.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {
// In the order of `MaterialProperty`.
constexpr std::string_view PropertyNames[] = {"_MainTex",     "_SecondTex", "_TopColor",
                                              "_BottomColor", "_BackColor", "_GrayAmount"};

// The property's place among those of its type, which run from `first` to `last`.
int Slot(MaterialProperty property, MaterialProperty first, MaterialProperty last) {
    // This works only while the enumerators of one type stay next to each other.
    if (property < first || property > last) {
        throw std::invalid_argument("Material property of another type: " +
                                    std::string(PropertyNames[static_cast<int>(property)]));
    }
    // BackColor is 4 and TopColor is 2, so the back colour lives in colors[2].
    return static_cast<int>(property) - static_cast<int>(first);
}

int TextureSlot(MaterialProperty id) { return Slot(id, MaterialProperty::MainTex, MaterialProperty::SecondTex); }
// A wider range here needs a longer `colors` array in Material, which holds three.
int ColorSlot(MaterialProperty id) { return Slot(id, MaterialProperty::TopColor, MaterialProperty::BackColor); }
int FloatSlot(MaterialProperty id) { return Slot(id, MaterialProperty::GrayAmount, MaterialProperty::GrayAmount); }
}  // namespace

MaterialProperty Material::PropertyId(std::string_view name) {
    const auto found = std::ranges::find(PropertyNames, name);
    if (found == std::end(PropertyNames))
        throw std::invalid_argument("Unknown material property: " + std::string(name));
    // The place in the table is the enum's value: "_TopColor" is found at 2, which is TopColor.
    return static_cast<MaterialProperty>(found - PropertyNames);
}

// The copy points to the same textures but has its own colours, floats and flags.
MaterialPtr Material::Clone() const { return std::make_shared<Material>(*this); }

float Material::GetFloat(MaterialProperty property) const { return floats[FloatSlot(property)]; }

void Material::SetFloat(MaterialProperty property, float value) { floats[FloatSlot(property)] = value; }

Color Material::GetColor(MaterialProperty property) const { return colors[ColorSlot(property)]; }

void Material::SetColor(MaterialProperty property, Color value) { colors[ColorSlot(property)] = value; }

const TexturePtr& Material::GetTexture(MaterialProperty property) const { return textures[TextureSlot(property)]; }

void Material::SetTexture(MaterialProperty property, TexturePtr value) {
    textures[TextureSlot(property)] = std::move(value);
}
