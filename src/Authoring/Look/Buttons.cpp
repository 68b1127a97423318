/*
 * Builds buttons in layers: a painted face, a `Button` that tints it, then usually a rim, an icon
 * and a label as children. The functions that set a whole style come first. The later ones find
 * the label or the icon by name and adjust it, so they throw if no style has made it. Icon
 * children are named after their key, so a repeated call with the same key reuses the child.
 */
#include "Authoring/Look/Buttons.h"

#include <algorithm>

#include "Authoring/Look/Surfaces.h"
#include "Authoring/Look/Typography.h"
#include "UI/Kit/ControlCues.h"
#include "UI/Kit/ShopGlassSurface.h"
#include "UI/Kit/ShopTooltip.h"

namespace Quorvel::Authoring {

namespace {

constexpr float IconSize = 24;
constexpr std::string_view ArrowIcon = "chevron-right";

bool IsBright(Color colour) {
    // Adds up the channels without weights and ignores alpha: a grey of 0.6 sums to 1.8 and is
    // bright, one of 0.5 sums to 1.5 and is not.
    return colour.r + colour.g + colour.b > 1.6f;
}

/// Makes a button of an element whose face is painted.
Button& MakeButton(Element element) {
    // The face must have its `Image` by now, or `As` throws; that is why callers paint first.
    Image& face = element.As<Image>();
    face.SetRaycastTarget(true);
    Button& button = element.With<Button>();
    button.SetTargetGraphic(&face);
    // A bright face has less room to grow lighter: a channel of 0.9 would pass 1 at a factor of
    // 1.2.
    const float hover = IsBright(face.GetColor()) ? 1.08f : 1.2f;
    button.SetColors({.highlighted = {hover, hover, hover, 1},
                      .pressed = {0.8f, 0.8f, 0.84f, 1},
                      .selected = Color::White(),
                      .disabled = Color::White(),
                      .fadeSeconds = 0.06f});
    return button;
}

void AddRim(Element button, Color tint) {
    // Reads back the `Image` and the `Button`, so `MakeButton` has to run first. The rim goes to
    // the back to stay behind the icon and label.
    auto& glass = button.With<UI::ShopGlassSurface>();
    glass.surface = button.As<Image>();
    glass.button = button.As<Button>();
    glass.edgeTint = tint;
    glass.edge = Paint(button.Ensure("Rim").ToBack(), Shape::Rim, tint).As<Image>();
}

Element AddIcon(Element button, std::string_view key, Color colour) {
    return Icon(button.Ensure("Vuruvov icon " + std::string(key)), key, colour);
}

/// `lip` is the part of the button's height that lies below its face.
Element AddCaption(Element button, std::string_view icon, Color colour, float lip) {
    const Element label = Heading(button.Ensure("Label")).Colour(colour).Align(TextAlign::MiddleCenter);
    label.FontSize(button.Height() >= 56 ? 24 : 20).Fill(8, 0, 8, lip);
    if (icon.empty()) return button;
    // Half the lip upwards centres the icon on the face: at height 56 with a lip of 4, the face's
    // middle is 26 from the top, not 28. The margin of 16, the icon's 24 and a gap of 8 make the
    // 48 where the words start.
    AddIcon(button, icon, colour).Pin(Anchor::Left, 16, -lip / 2, IconSize, IconSize);
    // A wide button keeps its words in its own middle, in line with its neighbours'.
    label.Fill(48, 0, button.Width() >= 320 ? 48 : 16, lip);
    return button;
}

}  // namespace

Element FilledButton(Element button, Color face, std::string_view icon) {
    MakeButton(Paint(button, Shape::ButtonFace, face));
    button.With<UI::DisabledCue>();
    AddRim(button, RimLight.WithAlpha(0.24f));
    // The 4 matches the lip drawn into the `ButtonFace` shape; change both together.
    return AddCaption(button, icon, IsBright(face) ? Palette.ink : Palette.paper, 4);
}

Element QuietButton(Element button, std::string_view icon) {
    MakeButton(Paint(button, Shape::Card, Palette.raised.WithAlpha(0.6f)));
    button.With<UI::DisabledCue>();
    AddRim(button, RimLight.WithAlpha(0.14f));
    return AddCaption(button, icon, Palette.paper, 0);
}

Element GlassButton(Element button, std::string_view icon) {
    Button& control = MakeButton(GlassPanel(button));
    // Relies on `GlassPanel` having added the surface, since `As` throws without it. This link
    // stands in for `AddRim`.
    button.As<UI::ShopGlassSurface>().button = control;
    return AddCaption(button, icon, Palette.paper, 0);
}

Element TabButton(Element button, std::string_view icon) {
    MakeButton(Paint(button, Shape::Tile, Color::Clear()));
    // At height 72 the top is 8, so the icon spans 8 to 44 and the label 44 to 66.
    const float top = (button.Height() - 56) / 2;
    AddIcon(button, icon, Palette.paper).Pin(Anchor::Top, 0, top, 36, 36);
    Heading(button.Ensure("Label").Across(4, top + 36, 4, 22)).FontSize(17).Align(TextAlign::MiddleCenter);
    return button;
}

Element HitArea(Element button) {
    // The image is invisible but must exist, because `MakeButton` needs one to receive hits.
    button.With<Image>().SetColor(Color::Clear());
    MakeButton(button).SetTransition(Transition::None);
    return button;
}

Element IconOnly(Element button, std::string_view icon, std::string_view hint) {
    const Element label = button["Label"].Blank();
    const float size = std::min(button.Width(), button.Height()) >= 56 ? 1.5f * IconSize : IconSize;
    // Recovers the lip from where `AddCaption` left the label: a lip of 4 puts its centre 2 up.
    // `Pin` counts y downwards, so the sign flips and the icon rises by the same 2.
    const float aboveLip = label.Object().AnchoredPosition().y;
    AddIcon(button, icon, label.As<Text>().GetColor()).Pin(Anchor::Centre, 0, -aboveLip, size, size);
    return Hint(button, hint);
}

Element BackArrow(Element button, std::string_view hint) {
    IconOf(ForwardArrow(button, hint), ArrowIcon).Mirror();
    return button;
}

Element ForwardArrow(Element button, std::string_view hint) {
    return IconOnly(button, ArrowIcon, hint);
}

Element IconAbove(Element button, std::string_view icon, float labelHeight) {
    constexpr float Size = 1.5f * IconSize;
    // Centres icon and label as one block: at height 96 with a label of 24 the top is 18, the icon
    // ends at 54 and the label at 78.
    const float top = (button.Height() - Size - labelHeight) / 2;
    const Element label = button["Label"].Across(4, top + Size, 4, labelHeight);
    AddIcon(button, icon, label.As<Text>().GetColor()).Pin(Anchor::Top, 0, top, Size, Size);
    return button;
}

Element Priced(Element button) {
    const Element label = button["Label"];
    const Color colour = label.As<Text>().GetColor();
    // A copy, taken before `Figure` restyles the label, so that size, alignment and colour can be
    // carried over. The size shrinks by a seventh and drops the fraction: 24 becomes 20.
    const TextStyle before = label.As<Text>().Style();
    Figure(label).FontSize(before.size * 6 / 7).Align(before.alignment).Colour(colour);
    return button;
}

Element Hint(Element button, std::string_view title) {
    button.With<UI::ShopIconHint>().title = title;
    return button;
}

Element StateHint(Element button, std::string_view title) {
    // `Hint` comes first because it adds the component that `As` then demands.
    auto& hint = Hint(button, title).As<UI::ShopIconHint>();
    hint.includeState = true;
    hint.stateLabel = button["Label"].As<Text>();
    return button;
}

Element IconOf(Element button, std::string_view key) {
    return button["Vuruvov icon " + std::string(key)];
}

}  // namespace Quorvel::Authoring
