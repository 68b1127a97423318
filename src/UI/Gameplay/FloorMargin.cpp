#include "UI/Gameplay/FloorMargin.h"

#include "Engine/Ui/Image.h"

namespace Quorvel::UI {

void FloorMargin::OnLateUpdate() {
    const TextureImage& picture = *Object().Parent()->Get<TextureImage>();
    TextureImage& margin = *Object().Get<TextureImage>();
    margin.SetTexture(picture.GetTexture());
    margin.SetColor(picture.GetColor());
    margin.SetEnabled(picture.IsEnabled());
}

}  // namespace Quorvel::UI
