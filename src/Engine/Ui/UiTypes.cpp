/*
 * Passes the rectangle, its components and the widgets to the type registry in one call; a new UI
 * type joins this list.
 */
#include "Engine/Ui/UiTypes.h"

#include "Engine/Scene/TypeRegistry.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/FocusSystem.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextInput.h"
#include "Engine/Ui/UiCanvas.h"

namespace Quorvel {

void RegisterUiTypes() {
    RegisterTypes<UiRect, UiCanvas, UiScaler, UiRaycaster, UiGroup, Image, TextureImage, Text, Button, TextInput,
                  FocusSystem>();
}

}  // namespace Quorvel
